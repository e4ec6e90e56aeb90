/*
 * Cuts pictures out of a bitmap drawn from the stage. Areas are first turned into pixels counted
 * from the viewport's top left corner, then shifted by that corner to find them in the bitmap. A
 * capture of the whole screen skips this and returns the bitmap as drawn.
 */
#include "kestrun/util/ScreenShotUtil.h"

#include "platform/display/Stage.h"

namespace kestrun {
namespace {

/// Pixels to a logical unit.
double contentScale(const Stage& stage) {
    return stage.viewport().width / stage.stageWidth();
}

Bitmap captureViewportPixels(const Rectangle& pixels) {
    Stage& stage = Stage::current();
    // Starts as opaque black, which stays wherever the copy brings no pixels.
    Bitmap picture(toInt32(pixels.width), toInt32(pixels.height), 0xFF000000);
    picture.copyPixels(stage.drawToBitmap(), pixels.translated(stage.viewport().topLeft()), 0, 0);
    return picture;
}

}  // namespace

Bitmap ScreenShotUtil::capture(bool viewportOnly) {
    constexpr double BANNER_HEIGHT = 50;
    Stage& stage = Stage::current();
    if (!viewportOnly) return stage.drawToBitmap();
    const Rectangle viewport = stage.viewport();
    // With a viewport 640 pixels wide on a stage of 320 units the scale is 2, so the strip takes
    // 100 pixels off the bottom.
    return captureViewportPixels({0, 0, viewport.width, viewport.height - BANNER_HEIGHT * contentScale(stage)});
}

Bitmap ScreenShotUtil::captureWithRect(const Rectangle& area) {
    return captureViewportPixels(area.scaled(contentScale(Stage::current())));
}

}  // namespace kestrun
