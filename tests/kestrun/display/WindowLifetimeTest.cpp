/*
 * Checks that a scene popped while its coroutine is waiting for a window releases everything it
 * made. The scene shows its notices in turn: the button removes a window and completes its future,
 * which resumes the loop and opens the next one. Live objects are counted before and after, so
 * anything kept by the coroutine, a future or the timer shows up as a difference.
 */
#include "kestrun/assets/Atlas_kestrun.h"
#include "kestrun/display/Toast.h"
#include "kestrun/display/button/CancelButton.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/TextFieldBuilder.h"
#include "platform/display/SlicedImage.h"
#include "support/orvel/KitTest.h"

namespace kestrun {
namespace {

class SampleCloseButton : public CancelButton {
public:
    SampleCloseButton() {
        $(make<Scale9Image>(Atlas_kestrun::orange_button_bg0000())).size(96, 32).addTo(upSprite());
        $label("とじる", 96, 32, 14).center().middle().addTo(upSprite());
    }
};

class SampleNoticeWindow : public Sprite {
public:
    explicit SampleNoticeWindow(const std::string& text) {
        $(make<Scale9Image>(Atlas_kestrun::panel_bg0000())).size(280, 140).addTo(this);
        $label(text, 256, 72, 14).pos(12, 12).addTo(this);
        $(make<SampleCloseButton>()).centerX(280).y(96).onPush(this, &SampleNoticeWindow::close).addTo(this);
    }

    Future<> closed() const { return _closed.future(); }

private:
    void close() {
        // Off the stage first, since completing the future lets the scene go on to its next
        // window.
        removeFromParent(true);
        _closed.complete();
    }

    Completer<> _closed;
};

class SampleNoticeScene : public Scene {
public:
    void initialize() override {
        showNotices();
        // Runs on the root clock with the scene as its target, so it has to lapse when the scene
        // goes.
        $o()->juggler()->delayCall(this, 5, [] { Toast::show("おそい", 10); });
    }

private:
    Future<> showNotices() {
        for (const char* text : {"はじめのお知らせ", "つぎのお知らせ"}) {
            const auto window = $(make<SampleNoticeWindow>(text)).centerX().y(150).addTo(this);
            co_await window->closed();
        }
    }
};

}  // namespace

using WindowLifetimeTest = KitTest;

TEST_F(WindowLifetimeTest, ASceneDroppedWhileItAwaitsAWindowLeavesNothingBehind) {
    // One push and pop ahead of the count brings whatever a scene change creates once into the
    // baseline.
    pushEmptyScene();
    scenes()->popScene();
    advance(0.1);
    const int objectsBefore = Object::liveCount();

    scenes()->pushScene<SampleNoticeScene>();
    phone().tap("とじる");
    EXPECT_TRUE(phone().shows("つぎのお知らせ"));

    scenes()->popScene();
    // Longer than the 5 seconds of the timer, so a call that survived would have shown its toast.
    advance(6);
    EXPECT_FALSE(phone().shows("おそい"));
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

}  // namespace kestrun
