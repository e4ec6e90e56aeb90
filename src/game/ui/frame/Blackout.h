#pragma once

#include "game/util/ScreenResolutionUtil.h"
#include "orvel/core/Orvel.h"
#include "platform/display/Sprite.h"

namespace game {

/// The short black between two main scenes. It covers the scene, but not the header and the tab bar.
class Blackout : public Sprite {
public:
    Future<> fadeIn() {
        addChild(ScreenResolutionUtil::createScreenSizeQuad(0x000000));
        setAlpha(0);
        $o()->topLayer()->addChildAt(this, 0);
        return fadeTo(1);
    }

    Future<> fadeOut() {
        co_await fadeTo(0);
        removeFromParent();
    }

private:
    Future<> fadeTo(double goal) { return $o()->juggler()->otween(this, 0.2).alpha(goal).play(); }
};

}  // namespace game
