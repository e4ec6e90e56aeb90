#pragma once

#include "game/util/ScreenResolutionUtil.h"

namespace game {

/// How the battle screen divides the drawable area: the battlefield, the status panel under it, then the action bar.
struct BattleLayout {
    BattleLayout() = delete;

    static constexpr int STATUS_COMPONENT_HEIGHT = 65;
    static constexpr int ACTION_BUTTON_HEIGHT = 95;
    static constexpr int FOOTER_HEIGHT = STATUS_COMPONENT_HEIGHT + ACTION_BUTTON_HEIGHT;
    static constexpr int CONFIRM_PANEL_HEIGHT = 160;
    static constexpr int SELECT_TARGET_PANEL_HEIGHT = 160;
    static constexpr int FOOTER_RETURN_BUTTON_HEIGHT = 20;
    /// The battlefield's bottom edge in its own coordinates, and the least of it that has to be seen.
    static constexpr int MIN_HEIGHT = 340;
    static constexpr double PORTRAIT_X = 236;

    /// A short screen has no room for the action bar, so the scene slides up while commands are given.
    static bool slideInput() { return drawableHeight() - FOOTER_HEIGHT < MIN_HEIGHT; }
    static int inputSlide() { return slideInput() ? ACTION_BUTTON_HEIGHT : 0; }
    static int spaceHeight() { return drawableHeight() - (slideInput() ? STATUS_COMPONENT_HEIGHT : FOOTER_HEIGHT); }

    // In the scene's coordinates.
    static double screenTop() { return -ScreenResolutionUtil::offsetY(); }
    static double statusTop() { return screenTop() + spaceHeight(); }
    static double portraitY() { return screenTop() + 4; }
    static double fieldOriginY() { return statusTop() - MIN_HEIGHT; }

private:
    static int drawableHeight() { return toInt32(ScreenResolutionUtil::drawableArea().height); }
};

}  // namespace game
