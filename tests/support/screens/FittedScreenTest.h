#pragma once

#include "game/util/ScreenResolutionUtil.h"
#include "support/orvel/KitTest.h"

namespace game {

/// The kit on the game's own screen, with the layers moved down: the ground for a test of one window or scene.
class FittedScreenTest : public KitTest {
protected:
    explicit FittedScreenTest(LaunchOptions options = {})
        : KitTest(options,
                  ScreenResolutionUtil::createFittingViewPortConfig(options.screen.width, options.screen.height)) {
        ScreenResolutionUtil::init();
    }
};

}  // namespace game
