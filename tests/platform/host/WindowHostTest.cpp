/*
 * Drives a WindowHost with real input through a private X server and with events pushed into SDL's
 * queue, then reads the outcome from the stage, a text field and a string of lifecycle events. The
 * host advances only when a test turns or runs it, which xdotool, comesTrue and deliver do on the
 * way. FramePacer is tested by itself, with made-up times.
 */
#include "platform/host/window/WindowHost.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <future>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/host/headless/ScreenText.h"
#include "platform/native/StageText.h"

// SDL unloads D-Bus without shutting it down, which strands one table of that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace platform {
namespace {

/// An X server of the test's own, whose monitor is too small for a 640 by 960 window.
class VirtualDisplay {
public:
    // The shell prints its process id and then becomes Xvfb by exec, which keeps that id and
    // writes the display number it has picked. The two numbers read here are therefore the process
    // to end and the display to use, and the read blocks until the server is up.
    VirtualDisplay() {
        int display = -1;
        if (std::fscanf(_output.get(), "%d %d", &_process, &display) != 2) throw Error("Xvfb has not started");
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XMODIFIERS", "@im=none", 1);
    }
    ~VirtualDisplay() {
        // The server has to be told to end before _output is destroyed, because pclose waits for
        // its process and would hang on one that still runs.
        kill(_process, SIGTERM);
        unsetenv("DISPLAY");
    }

private:
    std::unique_ptr<FILE, decltype(&pclose)> _output{
        popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24 2>/dev/null", "r"), pclose};
    pid_t _process = 0;
};

class WindowHostTest : public testing::Test {
protected:
    WindowHostTest() {
        Stage::current().setColor(0xFFFFFF);
        field->setViewPort({40, 40, 560, 48});
        field->setFontSize(28);
        field->attach();
        NativeApplication& application = NativeApplication::current();
        application.sigActivate.add(&owner, [this] { events += "activate "; });
        application.sigDeactivate.add(&owner, [this] { events += "deactivate "; });
        application.sigExiting.add(&owner, [this] { events += "exit "; });
        application.sigKeyDown.add(&owner, [this] { events += "back "; });
    }

    /// Real input through the X server; "%1" stands for the game's window.
    void xdotool(const std::string& commands) {
        const std::string line = "xdotool search --sync --onlyvisible --name '^test window$' " + commands;
        // The --sync steps wait until the window has reacted, which takes turns of the host on
        // this thread. Calling system directly would leave both sides waiting for each other.
        auto status = std::async(std::launch::async, [&] { return std::system(line.c_str()); });
        while (status.wait_for(std::chrono::seconds(0)) != std::future_status::ready) host.turn();
        EXPECT_EQ(status.get(), 0);
    }
    bool comesTrue(const std::function<bool()>& condition) {
        // Input from the X server arrives at its own pace, so the condition gets up to 600 turns
        // and one last look after them.
        for (int turns = 0; turns < 600 && !condition(); ++turns) host.turn();
        return condition();
    }
    void deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        host.turn();
    }

    // Members are built in this order and destroyed in reverse: the display sets its environment
    // variables before host opens a window, and the server outlives that window.
    VirtualDisplay display;
    TemporaryDirectory data;
    WindowHost host{"test window", {.screen = {640, 960}}, data.path()};
    Ref<StageText> field = make<StageText>();
    Owner owner;
    std::string events;
};

TEST_F(WindowHostTest, TakesRealClicksAndKeysInAResizedWindow) {
    std::optional<Point> touched;
    const auto button = Stage::current().addChild(make<Quad>(40, 40));
    button->setPosition(100, 200);
    button->signals().touch.add(&owner, [&](const TouchEvent& event) { touched = event.touch.global(); });

    // 320 by 480 units between bars of 100 pixels.
    xdotool("windowsize --sync %1 520 480 windowmove --sync %1 0 0 windowfocus --sync %1");
    // Less the bar of 100 pixels, x 220 is 120 units, and y stays 220: within the 40 by 40 button
    // at (100, 200). The touch is reported at the middle of the pixel, hence the halves.
    xdotool("mousemove --window %1 220 220 click --window 0 1");
    ASSERT_TRUE(comesTrue([&] { return touched.has_value(); }));
    EXPECT_EQ(*touched, (Point{120.5, 220.5}));

    // This is (100, 30) in units. The field's view port counts in screen pixels, two to a unit, so
    // it spans 20 to 300 across and 20 to 44 down.
    xdotool("mousemove --window %1 200 30 click --window 0 1");
    ASSERT_TRUE(comesTrue([&] { return field->hasFocus(); }));
    // BackSpace takes the x away again, which leaves "Taro". Escape arrives as the back key and
    // comes last, so once it is heard the letters have been handled too.
    xdotool("key --window 0 Shift+t a r x BackSpace o Escape");
    EXPECT_TRUE(comesTrue([&] { return events == "back "; })) << events;
    EXPECT_EQ(field->text(), "Taro");
}

TEST_F(WindowHostTest, ShowsACompositionUnderlinedAndThenCommitsIt) {
    const std::string reading = "ゆうしゃみょるねのぼうけんたん";
    // Scans the field's view port for the longest unbroken row of dark pixels. Strokes of letters
    // are short, so a long run can only be the underline: 15 characters of 28 pixels make 420.
    const auto longestDarkRun = [] {
        const Bitmap screen = Stage::current().drawToBitmap();
        int longest = 0;
        for (int y = 40; y < 88; ++y) {
            for (int x = 40, run = 0; x < 600; ++x)
                longest = std::max(longest, run = screen.at(x, y).blue < 99 ? run + 1 : 0);
        }
        return longest;
    };

    // The text of an SDL_TEXTEDITING_EXT event belongs to whoever receives it and is released with
    // SDL_free, so it must come from SDL_strdup and not from the string's own buffer.
    deliver({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(reading.c_str()), .start = 15}});
    EXPECT_TRUE(ScreenText::find(reading));
    EXPECT_EQ(field->text(), "");
    EXPECT_NEAR(longestDarkRun(), 15 * 28, 2);
    Stage::current().drawToBitmap().savePng("build/shots/tests/composition.png");

    deliver({.text = {.type = SDL_TEXTINPUT, .text = "勇者"}});
    // An edit event with empty text ends the composition, and the underline has to go with it.
    deliver({.edit = {.type = SDL_TEXTEDITING}});
    EXPECT_EQ(field->text(), "勇者");
    EXPECT_FALSE(ScreenText::find("ゆう"));
    EXPECT_LT(longestDarkRun(), 2 * 28);
}

TEST_F(WindowHostTest, MinimisingDeactivatesAndClosingDeactivatesFirst) {
    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    deliver({.type = SDL_QUIT});
    // The quit delivered above lets run return.
    host.run();
    EXPECT_EQ(events, "deactivate activate deactivate exit ");
}

TEST_F(WindowHostTest, AMinimisedWindowWakesSeldomAndMakesUpTheFrames) {
    xdotool("windowfocus --sync %1");  // Else the focus could come after minimising, and activate the app again.
    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    // One more turn before counting, so that the three counted turns are all spent minimised. At
    // about five frames each they make 15, and 12 leaves some room.
    host.turn();
    const auto frames = Runtime::current().frameCount();
    for (int turn = 0; turn < 3; ++turn) host.turn();
    EXPECT_GE(Runtime::current().frameCount() - frames, 12) << "each turn rests for about five frames; " << events;

    SDL_Event restored{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}};
    SDL_PushEvent(&restored);
    host.turn();
    EXPECT_EQ(events, "deactivate activate ");
}

TEST(FramePacer, UpdatesSixtyTimesASecondOnAnyMonitor) {
    for (const int rate : {30, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        // 10 * rate turns of 1 / rate seconds are ten seconds on each monitor, so 600 frames are
        // due: two a turn at 30 Hz, fewer than one in two turns at 144 Hz.
        for (int turn = 0; turn < 10 * rate; ++turn) frames += pacer.advance(1.0 / rate);
        EXPECT_NEAR(frames, 600, 1) << rate << " Hz";
    }
    FramePacer pacer;
    // The turns last 15 and 18.3 milliseconds by turns, 1/60 of a second on average. Such jitter
    // must still give one frame each time, not none and then two.
    for (int turn = 0; turn < 100; ++turn) EXPECT_EQ(pacer.advance(turn % 2 ? 1 / 30.0 - 0.015 : 0.015), 1);
    // An hour would owe 216,000 frames. The pacer drops nearly all of them, so a long pause isn't
    // followed by a long catching up.
    EXPECT_LT(pacer.advance(3600), 10);
}

}  // namespace
}  // namespace platform
