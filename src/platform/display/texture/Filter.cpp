/*
 * Runs filters over a bitmap in place, one after another, each on the result of the one before.
 * Blurs and shadows work on single premultiplied channels held as floats, smeared by box blurs
 * along rows and columns and rounded to bytes at the end. A glow is run as a shadow at distance 0.
 * Nothing is painted past the bitmap's edges, so room for the spread has to be there beforehand;
 * `filterReach` tells how much, in the filters' own units, before any scale.
 */
#include "platform/display/texture/Filter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/texture/Bitmap.h"

namespace platform {

namespace {

// Two narrower box blurs spread as far as one wide one, with rounder corners.
constexpr int BLUR_PASSES = 2;
// The variance of a box grows with the square of its width, and those of successive passes add up.
// Two passes at about 0.71 of the width therefore spread as far as one: a blur of 4 becomes two of
// about 2.83.
constexpr double PASS_WIDTH_SHARE = std::numbers::sqrt2 / 2;

/// Rounds half away from zero, as `std::lround` does, without a call into the maths library for each pixel's channel.
std::uint8_t clampedByte(double value) {
    if (!(value > 0)) return 0;  // And not a number.
    if (value >= 255) return 255;
    const int whole = static_cast<int>(value);
    return static_cast<std::uint8_t>(value - whole >= 0.5 ? whole + 1 : whole);
}

/// One premultiplied channel of a picture.
class Channel {
public:
    // Premultiplied, so that the colour held by clear pixels does not bleed into their neighbours.
    Channel(const Bitmap& bitmap, std::uint8_t Bitmap::Pixel::* member)
        : _width(bitmap.width()), _height(bitmap.height()) {
        _values.reserve(bitmap.pixels().size());
        if (member == &Bitmap::Pixel::alpha) {  // Premultiplying leaves it as it is.
            for (const Bitmap::Pixel pixel : bitmap.pixels()) _values.push_back(pixel.alpha);
        } else {
            for (const Bitmap::Pixel pixel : bitmap.pixels()) _values.push_back(pixel.premultiplied().*member);
        }
    }

    /// Whether the channel would hold nothing but 0, without making it.
    static bool isClear(const Bitmap& bitmap, std::uint8_t Bitmap::Pixel::* member) {
        if (member == &Bitmap::Pixel::alpha)
            return std::ranges::all_of(bitmap.pixels(), [](Bitmap::Pixel pixel) { return pixel.alpha == 0; });
        return std::ranges::all_of(bitmap.pixels(),
                                   [member](Bitmap::Pixel pixel) { return pixel.premultiplied().*member == 0; });
    }

    // Reads 0 outside the picture, which a shifted shadow relies on at the edges.
    float at(int x, int y) const { return x < 0 || y < 0 || x >= _width || y >= _height ? 0 : _values[y * _width + x]; }

    void blur(double blurX, double blurY) {
        for (int pass = 0; pass < BLUR_PASSES; ++pass) {
            // Blurring rows and then columns gives the same as a rectangular window, at a cost
            // that does not grow with its size.
            for (int y = 0; y < _height; ++y) blurLine(y * _width, 1, _width, blurX * PASS_WIDTH_SHARE);
            for (int x = 0; x < _width; ++x) blurLine(x, _width, _height, blurY * PASS_WIDTH_SHARE);
        }
    }

private:
    /// Replaces each value by the mean over a window of any real width, read off the running sum.
    void blurLine(int first, int stride, int count, double window) {
        // Also keeps 0 out of the division below.
        if (window <= 1) return;
        // One extra entry for the leading 0, and one so that `sumUpTo(count)` can read the entry
        // after it.
        _sums.assign(count + 2, 0);
        for (int i = 0; i < count; ++i) _sums[i + 1] = _sums[i] + _values[first + i * stride];
        // Adds up the line as far as a position that may lie inside a pixel, which then counts by
        // its covered share. Beyond the ends there is nothing to add.
        const auto sumUpTo = [&](double position) {
            position = std::clamp<double>(position, 0, count);
            const int whole = static_cast<int>(position);
            return _sums[whole] + (_sums[whole + 1] - _sums[whole]) * (position - whole);
        };
        for (int i = 0; i < count; ++i) {
            const double covered = sumUpTo(i + 0.5 + window / 2) - sumUpTo(i + 0.5 - window / 2);
            _values[first + i * stride] = static_cast<float>(covered / window);
        }
    }

    int _width;
    int _height;
    std::vector<float> _values;
    // Scratch for `blurLine`, kept to spare an allocation for each line.
    std::vector<double> _sums;
};

DropShadowFilter asShadow(const GlowFilter& glow) {
    return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength};
}

struct FilterRunner {
    Bitmap& bitmap;
    double scale;

    void operator()(const BlurFilter& filter) const {
        using Pixel = Bitmap::Pixel;
        // Each channel reads only itself and the opacity, which comes last, so the picture needs no copy.
        for (const auto member : {&Pixel::red, &Pixel::green, &Pixel::blue, &Pixel::alpha}) {
            if (Channel::isClear(bitmap, member)) {  // As of a black shadow's colours: blurring nothing gives nothing.
                for (Pixel& pixel : bitmap.pixels()) pixel.*member = 0;
                continue;
            }
            Channel channel(bitmap, member);
            channel.blur(filter.blurX * scale, filter.blurY * scale);
            for (int y = 0; y < bitmap.height(); ++y)
                for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y).*member = clampedByte(channel.at(x, y));
        }
        // Only now do all four channels hold their blurred values, which the division by opacity
        // needs.
        bitmap.unpremultiply();
    }

    void operator()(const GlowFilter& filter) const { (*this)(asShadow(filter)); }

    void operator()(const DropShadowFilter& filter) const {
        // A copy of the opacity, so the loop below can overwrite the picture while the shadow
        // still follows the original outline.
        Channel silhouette(bitmap, &Bitmap::Pixel::alpha);
        silhouette.blur(filter.blurX * scale, filter.blurY * scale);
        // Whole pixels: distance 4 at an angle of pi / 4 and scale 1 gives 2.83, so 3 each way.
        const int shiftX = static_cast<int>(std::lround(std::cos(filter.angle) * filter.distance * scale));
        const int shiftY = static_cast<int>(std::lround(std::sin(filter.angle) * filter.distance * scale));
        // The top byte of the colour has no effect, as `alpha` is set anew for each pixel.
        Bitmap::Pixel shade = Bitmap::Pixel::fromArgb(filter.color);
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                // Capped before `alpha` applies, so a strong shadow gets no denser than `alpha`
                // allows: 200 at strength 2 is cut to 255, and an alpha of 0.5 makes that 128.
                const double opacity = std::min(255.0, silhouette.at(x - shiftX, y - shiftY) * filter.strength);
                shade.alpha = clampedByte(opacity * filter.alpha);
                bitmap.at(x, y) = bitmap.at(x, y).over(shade);
            }
        }
    }

    void operator()(const ColorMatrixFilter& filter) const {
        for (Bitmap::Pixel& pixel : bitmap.pixels()) {
            const auto channel = [&](const std::array<double, 5>& row) {
                return clampedByte(row[0] * pixel.red + row[1] * pixel.green + row[2] * pixel.blue +
                                   row[3] * pixel.alpha + row[4]);
            };
            const auto& [red, green, blue, alpha] = filter.rows;
            pixel = {channel(red), channel(green), channel(blue), channel(alpha)};
        }
    }
};

struct ReachMeter {
    double operator()(const BlurFilter& filter) const {
        // Each pass reaches half its window to either side, so a blur of 4 reaches about 2.83. The
        // wider axis stands for both.
        return std::max(filter.blurX, filter.blurY) * PASS_WIDTH_SHARE * BLUR_PASSES / 2;
    }
    double operator()(const GlowFilter& filter) const { return (*this)(asShadow(filter)); }
    double operator()(const DropShadowFilter& filter) const {
        return std::abs(filter.distance) + (*this)(BlurFilter{filter.blurX, filter.blurY});
    }
    double operator()(const ColorMatrixFilter&) const { return 0; }
};

}  // namespace

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double amount) {
    for (int row = 0; row < 3; ++row) rows[row][4] += amount * 255;
    return *this;
}

// Mixes the rows already there, so it acts after earlier adjustments. `luma` is the row that would
// give grey; -1 puts it in all three rows, and 1 doubles each row's distance from it.
ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(double amount) {
    for (int column = 0; column < 5; ++column) {
        const double luma = 0.299 * rows[0][column] + 0.587 * rows[1][column] + 0.114 * rows[2][column];
        for (int row = 0; row < 3; ++row) rows[row][column] = std::lerp(luma, rows[row][column], 1 + amount);
    }
    return *this;
}

void applyFilters(Bitmap& bitmap, const Filters& filters, double scale) {
    for (const Filter& filter : filters) std::visit(FilterRunner{bitmap, scale}, filter);
}

double filterReach(const Filters& filters) {
    double reach = 0;
    // Added up, since a later filter spreads what an earlier one has painted.
    for (const Filter& filter : filters) reach += std::visit(ReachMeter{}, filter);
    return reach;
}

}  // namespace platform
