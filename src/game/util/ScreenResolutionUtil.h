#pragma once

#include "game/model/Prelude.h"
#include "kestrun/display/button/TransparentTouchQuad.h"
#include "orvel/core/ViewportConfig.h"

namespace game {

/// Fits the layout, 320 by 480, to the device: the logical screen is up to 568 high, with the layout in its middle.
/// Coordinates are those of the layers, in which the screen begins at y = -offsetY().
struct ScreenResolutionUtil {
    static constexpr int VIEWPORT_WIDTH = 320;
    static constexpr int LAYOUT_HEIGHT = 480;
    static constexpr int TALLEST_VIEWPORT = 568;
    static constexpr int BANNER_HEIGHT = 50;

    ScreenResolutionUtil() = delete;

    /// From the screen's size in pixels and the part of it that system bars leave; an empty part is ignored.
    static ViewportConfig createFittingViewPortConfig(int screenWidth, int screenHeight, const Rectangle& visible = {});
    /// Moves the four layers down by `offsetY`.
    static void init();

    static int viewportHeight();
    static double offsetY() { return (viewportHeight() - LAYOUT_HEIGHT) / 2.0; }
    /// The banner's strip at the bottom is kept free for the whole run.
    static constexpr bool visibleAd() { return true; }
    /// The upper edge of the banner's strip.
    static int bottomY() { return toInt32(allArea().bottom() - BANNER_HEIGHT); }

    /// The screen above the banner's strip, plus `drawableAreaHeightPlus`.
    static Rectangle drawableArea();
    static Rectangle allArea();
    static int drawableAreaHeightPlus();
    static void setDrawableAreaHeightPlus(int height);

    /// Over the drawable area.
    static Ref<Quad> createScreenSizeQuad(std::uint32_t color);
    static Ref<TransparentTouchQuad> createScreenSizeTransparentTouchQuad(std::uint32_t color = 0, double alpha = 0);
    /// Over the whole screen.
    static Ref<Quad> createScreenSizeQuadAll(std::uint32_t color);
};

}  // namespace game
