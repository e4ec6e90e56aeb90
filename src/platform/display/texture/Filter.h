#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <variant>
#include <vector>

namespace platform {

class Bitmap;

// Lengths are logical units on a display object and pixels on a bitmap. A blur is the width over which a point is
// smeared.

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;

    bool operator==(const BlurFilter&) const = default;
};

/// A blurred silhouette behind the subject. `strength` multiplies its opacity, so a high one makes a hard rim.
struct GlowFilter {
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;

    bool operator==(const GlowFilter&) const = default;
};

/// A glow that is moved aside; `angle` is in radians, clockwise from the right.
struct DropShadowFilter {
    double distance = 4;
    double angle = std::numbers::pi / 4;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;

    bool operator==(const DropShadowFilter&) const = default;
};

struct ColorMatrixFilter {
    /// One row each for red, green, blue and alpha: the four factors, then an offset from 0 to 255.
    std::array<std::array<double, 5>, 4> rows{{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}};

    /// From -1 (black) to 1 (white).
    ColorMatrixFilter& adjustBrightness(double amount);
    /// From -1 (grey) to 1 (twice as vivid).
    ColorMatrixFilter& adjustSaturation(double amount);

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

/// Runs the filters in order. The picture keeps its size; `scale` is its pixels to one unit of the filters' lengths.
void applyFilters(Bitmap& bitmap, const Filters& filters, double scale = 1);

/// How far beyond its subject the filters can paint.
double filterReach(const Filters& filters);

}  // namespace platform
