/*
 * Plays a run without a window, by stepping the runtime frame by frame and sending gestures
 * through UserInput. Waits and gestures alike come down to step(), which advances the clock, tells
 * the callbacks that are set and looks over the texts at intervals. A tap on a text first waits
 * for it to settle, then becomes a touch at a point. The graphics context and the renderer are
 * made when first needed and then kept.
 */
#include "platform/host/headless/HeadlessPhone.h"

#include <fmt/format.h>

#include <ctime>
#include <thread>

#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/OffscreenContext.h"
#include "platform/host/UserInput.h"
#include "platform/native/StageText.h"
#include "platform/net/HttpClient.h"
#include "platform/text/VisibleTexts.h"

namespace platform {
namespace {

constexpr double PATIENCE_SECONDS = 2;
constexpr double TAP_SECONDS = 0.05;
/// After a gesture, for what the game does "on the next frame".
constexpr double REACTION_SECONDS = 0.05;
constexpr int FRAMES_BETWEEN_INSPECTIONS = 15;

// Counts this thread alone, so neither sleep nor the work of other threads adds to it.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Rounds to the nearest frame, so less than half a frame gives 0 and `wait` then steps none.
long long framesIn(double seconds) {
    return std::llround(seconds / Runtime::FRAME_SECONDS);
}

// Writes a line break as a backslash and an n, so that a text of several lines keeps to one line
// of a listing or message.
std::string onOneLine(std::string_view text) {
    std::string line;
    for (const char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

}  // namespace

HeadlessPhone::HeadlessPhone() {
    const PixelSize screen = NativeApplication::current().options.screen;
    Stage::current().setScreenSize(screen.width, screen.height);
    Stage::current().setRendererSource([this]() -> Renderer& { return renderer(); });
}

HeadlessPhone::~HeadlessPhone() {
    // The source captured `this` and must not outlive the phone. The stage may be gone already,
    // which is why the lookup may find none.
    if (Stage* stage = findSingle<Stage>()) stage->setRendererSource({});
}

void HeadlessPhone::wait(double seconds) {
    for (auto frames = framesIn(seconds); frames > 0; --frames) step();
}

bool HeadlessPhone::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before each step and once more after the last. One that already holds
    // costs no frame, and with 0 seconds it is still asked once.
    for (auto frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void HeadlessPhone::inspectTexts() const {
    findVisibleTexts(Stage::current());
}

std::string HeadlessPhone::describe() const {
    std::string lines;
    for (const ScreenText& shown : ScreenText::all()) {
        const Rectangle& rect = shown.rect;
        const std::string mark = !shown.cover.empty() ? " (covered by " + shown.cover + ")"
                                 : shown.heard        ? ""
                                                      : " (takes no touch)";
        lines += fmt::format("  \"{}\" {:.0f} {:.0f} {:.0f} {:.0f}{}\n", onOneLine(shown.text), rect.x, rect.y,
                             rect.width, rect.height, mark);
    }
    return lines;
}

void HeadlessPhone::tap(Point point) {
    hold(point, TAP_SECONDS);
}

void HeadlessPhone::tap(std::string_view part) {
    tapOnceSettled(part, [&] { return ScreenText::find(part); });
}

void HeadlessPhone::tapBeside(std::string_view part, double x) {
    tapOnceSettled(part, [&] { return ScreenText::findBeside(part, x); });
}

void HeadlessPhone::tap(const ScreenText& target) {
    // Only a cover refuses the tap; a text that merely takes no touch is tapped all the same.
    if (target.reach == ScreenText::Reach::COVERED)
        throw Error(fmt::format("\"{}\" is covered by {}", onOneLine(target.text), target.cover));
    tap(target.point);
}

void HeadlessPhone::tapOnceSettled(std::string_view part, const std::function<std::optional<ScreenText>()>& find) {
    std::optional<ScreenText> target;
    const auto isReady = [&] {
        // Compares this look with the one a frame before, so a text is ready at the second look at
        // the earliest. One that vanishes empties `target`, and the comparison starts afresh.
        const auto before = std::exchange(target, find());
        return target && before && target->rect == before->rect && target->reach == ScreenText::Reach::TAPPABLE;
    };
    // Running out of time is no failure in itself: a text that still moves is tapped where it was
    // last found, a covered one fails in `tap`, and only a missing one fails here.
    waitUntil(isReady, PATIENCE_SECONDS);
    if (!target) throw Error(fmt::format("no text holds \"{}\"", part));
    tap(*target);
}

void HeadlessPhone::hold(Point point, double seconds) {
    UserInput::touch(TouchPhase::BEGAN, point);
    wait(seconds);
    UserInput::touch(TouchPhase::ENDED, point);
    wait(REACTION_SECONDS);
}

void HeadlessPhone::drag(Point from, Point to, double seconds) {
    UserInput::touch(TouchPhase::BEGAN, from);
    // At least one frame, so that a drag of 0 seconds still sends a move. With 4 frames the finger
    // is at 1/4, 1/2, 3/4 and then the whole of the way.
    const auto frames = std::max(framesIn(seconds), 1LL);
    for (long long frame = 1; frame <= frames; ++frame) {
        step();
        UserInput::touch(TouchPhase::MOVED, from + (to - from) * (static_cast<double>(frame) / frames));
    }
    UserInput::touch(TouchPhase::ENDED, to);
    wait(REACTION_SECONDS);
}

void HeadlessPhone::type(const std::string& text) {
    // The pointer serves as the condition: null means that there is no field yet, and frames are
    // stepped until one appears or the patience ends.
    if (!waitUntil(UserInput::keyboardTarget, PATIENCE_SECONDS)) throw Error("there is no text field to type into");
    const Ref<StageText> field = UserInput::keyboardTarget();
    if (!field->hasFocus()) {
        const Point middle = field->localToGlobal(field->clipRect().value_or(Rectangle{}).center());
        if (const std::string cover = ScreenText::coverOf(*field, middle); !cover.empty())
            throw Error("the text field is covered by " + cover);
        tap(middle);
    }
    // Asked again after the tap, because a touch on the field does not prove that it took the
    // focus.
    if (!field->hasFocus()) throw Error("the text field does not take the focus");
    Runtime::current().guarded([&] { field->typeOver(text); });
    wait(REACTION_SECONDS);
}

void HeadlessPhone::back() {
    UserInput::back();
    wait(REACTION_SECONDS);
}

void HeadlessPhone::saveScreenshot(const FilePath& file) {
    Stage::current().drawToBitmap().savePng(file);
}

void HeadlessPhone::step() {
    Runtime& runtime = Runtime::current();
    // Another process answers in real time, which the virtual clock would outrun.
    if (NativeApplication::current().options.serverUrl && !HttpClient::current().isIdle())
        std::this_thread::sleep_for(std::chrono::duration<double>(Runtime::FRAME_SECONDS));
    if (onFrameMeasured) {
        // The graphics context and its shaders, which a window makes before its first picture, are no frame's cost.
        Renderer& batcher = renderer();
        const double start = processorSeconds();
        runtime.advanceFrame();
        // Ends the update and starts the batching, so nothing between the two goes uncounted.
        const double updated = processorSeconds();
        Stage& stage = Stage::current();
        batcher.batchFrame(stage, stage.screenWidth(), stage.screenHeight());
        onFrameMeasured(updated - start, processorSeconds() - updated);
    } else {
        runtime.advanceFrame();
    }
    if (onFrameDone) onFrameDone();
    // Goes by the run's frame count, not by that of one wait, so many short waits still add up to
    // an inspection every 15 frames.
    if (runtime.frameCount() % FRAMES_BETWEEN_INSPECTIONS == 0) inspectTexts();
}

Renderer& HeadlessPhone::renderer() {
    // The context comes first, so that it is there when the renderer is made. The members are
    // declared in the same order and destroyed in reverse, so the renderer also goes before its
    // context.
    if (!_context) _context = std::make_unique<OffscreenContext>();
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    return *_renderer;
}

}  // namespace platform
