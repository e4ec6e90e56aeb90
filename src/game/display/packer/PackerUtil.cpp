/*
 * Scales and pads bitmaps for a packed sheet, and builds a small marker from centred rectangles.
 */
#include "game/display/packer/PackerUtil.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace game {
namespace {

// Rounding up keeps a picture that is 1 pixel wide from shrinking to nothing.
Bitmap smoothlyScaled(const Bitmap& source, double scale) {
    return source.resized(toInt32(std::ceil(source.width() * scale)), toInt32(std::ceil(source.height() * scale)),
                          true);
}

}  // namespace

Bitmap PackerUtil::renderToBitmapData(Bitmap source, int width, int height, double scale, double step) {
    if (scale <= 0 || step <= 0 || step >= 1) throw ArgumentError("A scale is above 0, and a step between 0 and 1");
    // For a scale of 0.2 and a step of 0.5, the source is halved twice while the scale still to do
    // rises to 0.4 and then 0.8, which the last resize applies.
    for (; scale < step; scale /= step) source = smoothlyScaled(source, step);
    Bitmap picture(width, height);
    picture.draw(smoothlyScaled(source, scale), 0, 0);
    return picture;
}

Bitmap PackerUtil::padBitmapBorder(const Bitmap& source, int border) {
    Bitmap padded(source.width() + 2 * border, source.height() + 2 * border);
    for (int y = -border; y < source.height() + border; ++y) {
        for (int x = -border; x < source.width() + border; ++x) {
            const int nearestX = std::max(0, std::min(x, source.width() - 1));
            const int nearestY = std::max(0, std::min(y, source.height() - 1));
            // Clamping moves a corner pixel on both axes. If it moves only one, the pixel repeats
            // an edge; if none, it is the source's own.
            const bool isCorner = nearestX != x && nearestY != y;
            if (!isCorner) padded.setPixel(x + border, y + border, source.pixel(nearestX, nearestY));
        }
    }
    return padded;
}

Ref<Sprite> PackerUtil::createOriginIcon() {
    const auto icon = make<Sprite>();
    icon->addChild(fillRect(3, 7, 0xFFFFFF));
    icon->addChild(fillRect(7, 3, 0xFFFFFF));
    // The thinner black bars lie over the white ones and leave a white rim of 1 on each side.
    icon->addChild(fillRect(1, 9, 0x000000));
    icon->addChild(fillRect(9, 1, 0x000000));
    icon->flatten();
    return icon;
}

Ref<Quad> PackerUtil::fillRect(double width, double height, std::uint32_t color) {
    return $(make<Quad>(width, height, color)).pivotCenter().get();
}

}  // namespace game
