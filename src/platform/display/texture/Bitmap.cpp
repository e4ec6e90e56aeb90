/*
 * Holds pictures as unpremultiplied pixels and fills, copies, blends, scales and converts them.
 * Areas are rounded to whole pixels and cut to the picture before they are walked, so drawing past
 * an edge is allowed and does nothing there. Where colours are mixed they are weighted by alpha,
 * so that clear pixels lend no colour. `premultiply` changes what the pixels mean until
 * `unpremultiply` is called, while blending and smooth scaling expect the unpremultiplied form.
 */
#include "platform/display/texture/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Error.h"

namespace platform {

namespace {

// Adding 127 rounds to the nearest: 100 at 130 of 255 is 50.98 and gives 51, where plain division
// gives 50.
std::uint8_t scaledByte(int value, int factor) {
    return static_cast<std::uint8_t>((value * factor + 127) / 255);
}

/// Calls `visit(x, y)` for each pixel of the area that lies in the picture.
void forEachPixel(const Bitmap& bitmap, const Rectangle& area, auto visit) {
    const Rectangle inside = area.rounded().intersection(bitmap.rect());
    if (inside.isEmpty()) return;
    for (int y = static_cast<int>(inside.y); y < inside.bottom(); ++y)
        for (int x = static_cast<int>(inside.x); x < inside.right(); ++x) visit(x, y);
}

/// An ellipse's coverage of a pixel is the share of its 4 by 4 samples that lie inside.
constexpr int ELLIPSE_SAMPLES = 4;

/// The offsets from an ellipse's middle of the samples of a row of pixels along one axis, measured in the box's side:
/// ELLIPSE_SAMPLES a pixel, from pixel `first` on.
std::vector<double> sampleOffsets(int first, int count, double start, double side) {
    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of a pixel. For a box from 0 to 4 the first is at
    // (0.125 - 2) / 4 = -0.469, just inside the edge at -0.5. A side of 0 yields infinities or
    // NaN, which `insideEllipse` counts as outside.
    std::vector<double> offsets;
    offsets.reserve(static_cast<std::size_t>(count) * ELLIPSE_SAMPLES);
    const double middle = start + side / 2;
    for (int pixel = first; pixel < first + count; ++pixel)
        for (int sample = 0; sample < ELLIPSE_SAMPLES; ++sample)
            offsets.push_back((pixel + (sample + 0.5) / ELLIPSE_SAMPLES - middle) / side);
    return offsets;
}

/// `hypot(dx, dy) <= 0.5`. The sum of the squares lies within a few parts in 10^16 of the true one, so it settles
/// every sample but those within a hair of the edge, which `hypot` decides; a NaN falls through to it as well.
bool insideEllipse(double dx, double dy) {
    const double square = dx * dx + dy * dy;
    if (square <= 0.25 * (1 - 1e-9)) return true;
    if (square >= 0.25 * (1 + 1e-9)) return false;
    return std::hypot(dx, dy) <= 0.5;
}

}  // namespace

std::uint32_t Bitmap::Pixel::argb() const {
    return std::uint32_t{alpha} << 24 | red << 16 | green << 8 | blue;
}

Bitmap::Pixel Bitmap::Pixel::over(Pixel below) const {
    if (alpha == 255) return *this;
    if (alpha == 0) return below;
    // The weights are in units of 1/65025. Red 255 at alpha 128 over an opaque red of 0 weighs
    // 32640 against 32385, giving red 128 and alpha 255. As alpha 0 has returned already, the
    // total cannot be 0.
    const int upperWeight = alpha * 255;
    const int lowerWeight = below.alpha * (255 - alpha);
    const int total = upperWeight + lowerWeight;
    const auto mix = [&](int upper, int lower) {
        return static_cast<std::uint8_t>((upper * upperWeight + lower * lowerWeight + total / 2) / total);
    };
    return {mix(red, below.red), mix(green, below.green), mix(blue, below.blue),
            static_cast<std::uint8_t>((total + 127) / 255)};
}

Bitmap::Pixel Bitmap::Pixel::premultiplied() const {
    return {scaledByte(red, alpha), scaledByte(green, alpha), scaledByte(blue, alpha), alpha};
}

Bitmap::Pixel Bitmap::Pixel::unpremultiplied() const {
    // A clear pixel's colour cannot be recovered. Elsewhere, 50 at alpha 100 becomes 128, and the
    // limit of 255 catches colours greater than their alpha.
    if (alpha == 0) return {};
    const auto restore = [this](int value) {
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
    };
    return {restore(red), restore(green), restore(blue), alpha};
}

Bitmap::Bitmap(int width, int height, std::uint32_t argb) : _width(width), _height(height) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw ArgumentError(fmt::format("A bitmap cannot be {} by {} pixels", width, height));
    _pixels.assign(static_cast<std::size_t>(width) * height, Pixel::fromArgb(argb));
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (contains(x, y)) at(x, y) = Pixel::fromArgb(argb);
}

void Bitmap::fillRect(const Rectangle& area, std::uint32_t argb) {
    forEachPixel(*this, area, [&](int x, int y) { at(x, y) = Pixel::fromArgb(argb); });
}

void Bitmap::fillEllipse(const Rectangle& box, std::uint32_t argb) {
    // Rounding alone could lose a partly covered pixel: a right edge at 10.4 rounds to 10, though
    // the ellipse reaches into pixel 10.
    const Rectangle area = box.inflated(1, 1).rounded().intersection(rect());
    if (area.isEmpty()) return;
    const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
    const int columns = static_cast<int>(area.width), rows = static_cast<int>(area.height);
    const std::vector<double> across = sampleOffsets(left, columns, box.x, box.width);
    const std::vector<double> down = sampleOffsets(top, rows, box.y, box.height);
    // The ink for each number of samples inside.
    std::array<Pixel, ELLIPSE_SAMPLES * ELLIPSE_SAMPLES + 1> inks;
    // With 4 of 16 samples inside, an opaque ink gets alpha 64. The ink for none is clear, so
    // blending it leaves the pixel as it was.
    for (std::size_t inside = 0; inside < inks.size(); ++inside) {
        inks[inside] = Pixel::fromArgb(argb);
        const double coverage = static_cast<double>(inside) / (ELLIPSE_SAMPLES * ELLIPSE_SAMPLES);
        inks[inside].alpha = static_cast<std::uint8_t>(std::lround(inks[inside].alpha * coverage));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int inside = 0;
            for (int sampleY = 0; sampleY < ELLIPSE_SAMPLES; ++sampleY)
                for (int sampleX = 0; sampleX < ELLIPSE_SAMPLES; ++sampleX)
                    inside += insideEllipse(across[column * ELLIPSE_SAMPLES + sampleX],
                                            down[row * ELLIPSE_SAMPLES + sampleY]);
            Pixel& pixel = at(left + column, top + row);
            pixel = inks[inside].over(pixel);
        }
    }
}

void Bitmap::copyPixels(const Bitmap& source, const Rectangle& area, int x, int y) {
    // Copying within one picture goes through a duplicate, as overlapping areas would otherwise
    // read pixels already overwritten.
    if (&source == this) return copyPixels(Bitmap(source), area, x, y);
    const int shiftX = x - static_cast<int>(std::round(area.x));
    const int shiftY = y - static_cast<int>(std::round(area.y));
    // The walk keeps to the source, and `contains` keeps to this picture. For an area from -2
    // copied to 0, source column 0 lands in column 2, and columns 0 and 1 stay as they are.
    forEachPixel(source, area, [&](int column, int row) {
        if (contains(column + shiftX, row + shiftY)) at(column + shiftX, row + shiftY) = source.at(column, row);
    });
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    const Point corner{static_cast<double>(x), static_cast<double>(y)};
    forEachPixel(*this, source.rect().translated(corner),
                 [&](int column, int row) { at(column, row) = source.at(column - x, row - y).over(at(column, row)); });
}

void Bitmap::premultiply() {
    // Clear and opaque pixels, such as the million of a fresh glyph sheet, go eight at a time: clear ones lose their
    // colour, and opaque ones stay as they are.
    constexpr std::size_t BLOCK = 8;
    using Word = std::uint64_t;
    // Building the mask from pixels makes it right for either byte order, and the cast compiles
    // only while two pixels fill a word.
    constexpr Word ALPHAS = std::bit_cast<Word>(std::array<Pixel, 2>{Pixel{.alpha = 255}, Pixel{.alpha = 255}});
    const auto premultiplyEach = [](std::span<Pixel> pixels) {
        for (Pixel& pixel : pixels)
            if (pixel.alpha != 255) pixel = pixel.premultiplied();
    };
    std::size_t start = 0;
    for (; start + BLOCK <= _pixels.size(); start += BLOCK) {
        std::array<Word, BLOCK / 2> words{};
        std::memcpy(words.data(), &_pixels[start], sizeof words);
        // No alpha bit set in `any` means eight clear pixels; every alpha bit set in `all` means
        // eight opaque ones. Mixed blocks go pixel by pixel.
        const Word any = words[0] | words[1] | words[2] | words[3];
        const Word all = words[0] & words[1] & words[2] & words[3];
        if ((any & ALPHAS) == 0) {
            std::memset(&_pixels[start], 0, sizeof words);
        } else if ((all & ALPHAS) != ALPHAS) {
            premultiplyEach(std::span(_pixels).subspan(start, BLOCK));
        }
    }
    premultiplyEach(std::span(_pixels).subspan(start));
}

void Bitmap::unpremultiply() {
    // Precision lost at a low alpha does not come back: 100 at alpha 10 was stored as 4 and
    // returns as 102.
    for (Pixel& pixel : _pixels)
        if (pixel.alpha != 255) pixel = pixel.unpremultiplied();
}

Bitmap Bitmap::cropped(const Rectangle& area) const {
    const Rectangle whole = area.rounded();
    Bitmap result(static_cast<int>(whole.width), static_cast<int>(whole.height));
    result.copyPixels(*this, whole, 0, 0);
    return result;
}

Bitmap Bitmap::resized(int width, int height, bool smooth) const {
    Bitmap result(width, height);
    // Without source pixels there is nothing to sample, and clamping to a last column of -1 would
    // be invalid.
    if (_pixels.empty()) return result;
    forEachPixel(result, result.rect(), [&](int x, int y) {
        // Pixel centres are mapped: from 2 columns to 4 they fall at 0.25, 0.75, 1.25 and 1.75, so
        // nearest sampling takes columns 0, 0, 1 and 1.
        const double sourceX = (x + 0.5) * _width / width;
        const double sourceY = (y + 0.5) * _height / height;
        result.at(x, y) =
            smooth ? sampleSmoothly(sourceX, sourceY) : at(static_cast<int>(sourceX), static_cast<int>(sourceY));
    });
    return result;
}

// Averages the four pixels whose centres surround the point, repeating the edge pixels beyond the
// picture. Halfway between an opaque red pixel and a clear one, alpha becomes 128 and red stays
// 255, as the clear one has no weight.
Bitmap::Pixel Bitmap::sampleSmoothly(double x, double y) const {
    const int left = static_cast<int>(std::floor(x - 0.5));
    const int top = static_cast<int>(std::floor(y - 0.5));
    double red = 0, green = 0, blue = 0, alpha = 0;
    for (const int row : {top, top + 1}) {
        for (const int column : {left, left + 1}) {
            const Pixel sample = at(std::clamp(column, 0, _width - 1), std::clamp(row, 0, _height - 1));
            const double weight = (1 - std::abs(column + 0.5 - x)) * (1 - std::abs(row + 0.5 - y)) * sample.alpha;
            red += sample.red * weight;
            green += sample.green * weight;
            blue += sample.blue * weight;
            alpha += weight;
        }
    }
    if (alpha == 0) return {};
    const auto toByte = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {toByte(red / alpha), toByte(green / alpha), toByte(blue / alpha), toByte(alpha)};
}

}  // namespace platform
