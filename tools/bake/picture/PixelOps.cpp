/*
 * Makes changed copies of a bitmap. Mirroring, flipping, turning, outlining and windowing share
 * one helper, which asks a function for the colour of each target pixel, so each operation only
 * states where in the source that colour comes from. Outlines and windows also ask for pixels
 * beyond the edge and rely on the bitmap to answer with transparent.
 */
#include "bake/picture/PixelOps.h"

namespace bake {
namespace {

template <typename ColourAt>
Bitmap paintEachPixel(int width, int height, ColourAt colourAt) {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.setPixel(x, y, colourAt(x, y));
        }
    }
    return result;
}

}  // namespace

Bitmap mirrored(const Bitmap& source) {
    return paintEachPixel(source.width(), source.height(),
                          [&](int x, int y) { return source.pixel(source.width() - 1 - x, y); });
}

Bitmap flipped(const Bitmap& source) {
    return paintEachPixel(source.width(), source.height(),
                          [&](int x, int y) { return source.pixel(x, source.height() - 1 - y); });
}

Bitmap turned(const Bitmap& source) {
    // Width and height change places. With a source 3 wide and 2 high, the target's (0, 0) reads
    // (0, 1), so the bottom left corner moves to the top left.
    return paintEachPixel(source.height(), source.width(),
                          [&](int x, int y) { return source.pixel(y, source.height() - 1 - x); });
}

Bitmap zoomed(const Bitmap& source, int factor) {
    return source.resized(source.width() * factor, source.height() * factor, false);
}

Bitmap recoloured(Bitmap source, const std::map<std::uint32_t, std::uint32_t>& replacements) {
    for (Bitmap::Pixel& pixel : source.pixels()) {
        // Each pixel is looked up once, by its old colour, so a pixel just replaced is not
        // replaced again.
        if (const auto found = replacements.find(pixel.argb()); found != replacements.end()) {
            pixel = Bitmap::Pixel::fromArgb(found->second);
        }
    }
    return source;
}

Bitmap outlined(const Bitmap& source, std::uint32_t argb) {
    const auto isDrawn = [&](int x, int y) { return source.pixel(x, y) >> 24 != 0; };
    return paintEachPixel(source.width(), source.height(), [&](int x, int y) {
        // Tests read the source and not the result, so the outline stays one pixel thick. Diagonal
        // neighbours do not count.
        const bool touches = isDrawn(x - 1, y) || isDrawn(x + 1, y) || isDrawn(x, y - 1) || isDrawn(x, y + 1);
        return !isDrawn(x, y) && touches ? argb : source.pixel(x, y);
    });
}

Bitmap laidOver(Bitmap below, const Bitmap& above) {
    below.draw(above, 0, 0);
    return below;
}

Bitmap windowed(const Bitmap& source, int x, int y, int width, int height) {
    return paintEachPixel(width, height, [&](int column, int row) { return source.pixel(x + column, y + row); });
}

}  // namespace bake
