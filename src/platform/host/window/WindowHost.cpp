#include "platform/host/window/WindowHost.h"

#include <SDL.h>

#include <random>
#include <thread>

#include "platform/audio/SoundSystem.h"
#include "platform/display/Stage.h"
#include "platform/host/UserInput.h"
#include "platform/host/window/WindowEvents.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/StageText.h"
#include "platform/net/HttpClient.h"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

/// How long what the app sent on being deactivated may hold up the exit.
constexpr Seconds FAREWELL_LIMIT{0.5};
/// How long a turn rests while the app is in the background, and so how late it sees being restored. It then makes up
/// the frames that it owes at once: fewer than the pacer's limit, so that no time is lost.
constexpr Seconds BACKGROUND_REST{5 * Runtime::FRAME_SECONDS};

}  // namespace

WindowHost::WindowHost(const std::string& title, const LaunchOptions& options, const FilePath& dataDirectory,
                       const FilePath& programCache)
    : _dataDirectory(dataDirectory),
      _window(title, options.screen),
      _renderer(UploadedPixels::DROPPED, programCache),
      _runtime(std::random_device{}()) {
    single<Disk>().dataDirectory = dataDirectory;
    NativeApplication::current().options = options;
    HttpClient::current().realTime = true;
    Desktop::current().shell = &_shell;
    LocalNotifications::current();  // Takes up the reminders of earlier runs.
    Stage::current().setScreenSize(options.screen.width, options.screen.height);
    Stage::current().setRendererSource([this]() -> Renderer& { return _renderer; });
    _renderer.setSurfaceKeepsPicture(_window.keepsPicture());
}

void WindowHost::run() {
    // What the launch has put on the stage, such as a splash screen, shows before the first update begins to load.
    // Then what that picture does not need: the icon, for the task bar, and the audio device.
    draw();
    showIcon();
    SoundSystem::current().mixer = _audio.emplace().mixer();
    while (!NativeApplication::current().hasExited()) turn();
    const auto deadline = std::chrono::steady_clock::now() + FAREWELL_LIMIT;
    while (!HttpClient::current().isIdle() && std::chrono::steady_clock::now() < deadline) turn();
}

void WindowHost::turn() {
    const auto now = std::chrono::steady_clock::now();
    const int frames = _pacer.advance(Seconds(now - std::exchange(_lastTurn, now)).count());
    deliverEvents();
    _shell.reap();
    for (int frame = 0; frame < frames; ++frame) _runtime.advanceFrame();
    followCaret();
    const bool presented = frames > 0 && NativeApplication::current().isActive() && draw();
    // Presenting waits for the monitor, as a rule; where it does not, the next turn has no frame and rests.
    if (presented) return;
    // In the background nothing is drawn, and the frames only keep the clocks and the network going.
    const bool isActive = NativeApplication::current().isActive();
    std::this_thread::sleep_until(now + (isActive ? Seconds(_pacer.secondsToNextFrame()) : BACKGROUND_REST));
}

void WindowHost::showIcon() {
    const FilePath icon = Files::installed("icon.png");
    if (Files::exists(icon)) _runtime.guarded([&] { _window.setIcon(Bitmap::loadPng(icon)); });
}

void WindowHost::deliverEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _runtime.guarded([&] { deliverWindowEvent(event, _window, _renderer); });
    }
}

void WindowHost::followCaret() {
    const StageText* field = UserInput::keyboardTarget();
    _window.setCaret(field ? std::optional(field->caretBounds()) : std::nullopt);
}

bool WindowHost::draw() {
    const PixelSize surface = _window.surfaceSize();
    bool drawn = false;
    bool isShown = false;
    _runtime.guarded([&] {
        drawn = _renderer.drawFrame(Stage::current(), surface.width, surface.height);
        isShown = true;
    });
    if (drawn) _window.present();
    // Whether drawn now or unchanged since, the screen shows the stage as it is: ready once that takes a touch, even
    // when nothing on it moves.
    if (isShown && _window.hasPresented() && !_readyNoted && takesTouches()) {
        _readyNoted = true;
        noteMoment("ready");
    }
    return drawn;
}

/// Whether a finger in the middle of the screen would reach something that listens, as on the title.
bool WindowHost::takesTouches() {
    Stage& stage = Stage::current();
    for (DisplayObject* hit = stage.hitTest({stage.stageWidth() / 2, stage.stageHeight() / 2}); hit && hit->parent();
         hit = hit->parent()) {
        if (hit->hearsTouches()) return true;
    }
    return false;
}

}  // namespace platform
