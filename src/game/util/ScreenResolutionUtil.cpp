/*
 * Chooses the size of the logical screen and derives the rectangles that backgrounds and touch
 * areas cover. The viewport's height gives the offset by which init moves the layers, and the
 * rectangles start at the negative of that offset to reach the screen's top. The screen-size quads
 * read their rectangle when they are created, so set the extension before making them.
 */
#include "game/util/ScreenResolutionUtil.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/QuadUtil.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

struct DrawableAreaExtension {
    int height = 0;
};

}  // namespace

ViewportConfig ScreenResolutionUtil::createFittingViewPortConfig(int screenWidth, int screenHeight,
                                                                 const Rectangle& visible) {
    ViewportConfig config{.width = VIEWPORT_WIDTH};
    if (!visible.isEmpty()) {
        // This comparison has to come before the min below, after which screenHeight no longer
        // exceeds the visible part.
        if (screenHeight > visible.height) config.vAlign = ViewportConfig::Align::START;
        screenWidth = std::min(screenWidth, toInt32(visible.width));
        screenHeight = std::min(screenHeight, toInt32(visible.height));
    }
    const double pixelsPerUnit = static_cast<double>(screenWidth) / VIEWPORT_WIDTH;
    // 1080 by 1920 pixels give 3.375 per unit and a height of 568.9, cut to 568. 1536 by 2048 give
    // 426.7, raised to 480.
    config.height = toInt32(std::clamp<double>(screenHeight / pixelsPerUnit, LAYOUT_HEIGHT, TALLEST_VIEWPORT));
    return config;
}

void ScreenResolutionUtil::init() {
    $o()->container()->setY(offsetY());
    for (Sprite* layer : {$o()->topLayer(), $o()->bottomLayer(), $o()->systemLayer()}) layer->setY(offsetY());
}

int ScreenResolutionUtil::viewportHeight() {
    return $o()->viewportConfig().height;
}

Rectangle ScreenResolutionUtil::drawableArea() {
    Rectangle area = allArea();
    // The top stays and the bottom edge moves. At a height of 568 with no extension the area is
    // 518 high and ends at y 474, which is also bottomY.
    area.height += drawableAreaHeightPlus() - BANNER_HEIGHT;
    return area;
}

Rectangle ScreenResolutionUtil::allArea() {
    // At a height of 568 the offset is 44, so the area runs from y -44 to 524.
    return {0, -offsetY(), VIEWPORT_WIDTH, static_cast<double>(viewportHeight())};
}

int ScreenResolutionUtil::drawableAreaHeightPlus() {
    return single<DrawableAreaExtension>().height;
}

void ScreenResolutionUtil::setDrawableAreaHeightPlus(int height) {
    single<DrawableAreaExtension>().height = height;
}

Ref<Quad> ScreenResolutionUtil::createScreenSizeQuad(std::uint32_t color) {
    return QuadUtil::createFromRectangle(drawableArea(), color);
}

Ref<TransparentTouchQuad> ScreenResolutionUtil::createScreenSizeTransparentTouchQuad(std::uint32_t color,
                                                                                     double alpha) {
    const Rectangle area = drawableArea();
    return $(make<TransparentTouchQuad>(area.width, area.height)).point(area.topLeft()).color(color).alpha(alpha).get();
}

Ref<Quad> ScreenResolutionUtil::createScreenSizeQuadAll(std::uint32_t color) {
    return QuadUtil::createFromRectangle(allArea(), color);
}

}  // namespace game
