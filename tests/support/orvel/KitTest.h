#pragma once

#include "kestrun/Kestrun.h"
#include "orvel/core/Orvel.h"
#include "support/ScreenTest.h"

namespace kestrun {

/// A phone on which the framework shows an empty scene and the display kit has started. It needs the baked content.
class KitTest : public ScreenTest {
protected:
    explicit KitTest(LaunchOptions options = {}, ViewportConfig viewport = {320, 568})
        : ScreenTest(std::move(options)) {
        Orvel::create(viewport)->start(SceneProvider::fromClass<Scene>());
        const auto started = Kestrun::init({"standard_font", "standard_font", "large_font", "large_font"});
        EXPECT_TRUE(phone().waitUntil([&] { return started.isCompleted(); }, 1));
    }

    static SceneContainer* scenes() { return $o()->container(); }
    static Scene* scene() { return scenes()->currentScene(); }
    /// Covers the current scene with an empty one.
    void pushEmptyScene() {
        scenes()->pushScene<Scene>();
        advance(0.1);
    }

    // One step of the finger, in the stage's units, for what the phone's whole gestures cannot show.
    static void press(Point point) { platform::Stage::current().injectTouch(TouchPhase::BEGAN, point); }
    static void moveTo(Point point) { platform::Stage::current().injectTouch(TouchPhase::MOVED, point); }
    static void release(Point point) { platform::Stage::current().injectTouch(TouchPhase::ENDED, point); }
};

}  // namespace kestrun
