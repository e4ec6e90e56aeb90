/*
 * Splits a colour into channels and joins them again: 0x336699 gives 51, 102 and 153.
 */
#pragma once

#include <cstdint>

namespace orvel {

/// Colours are 0xRRGGBB; a channel is 0 to 255.
struct ColorUtil {
    ColorUtil() = delete;

    static constexpr int getR(std::uint32_t color) { return color >> 16 & 0xFF; }
    static constexpr int getG(std::uint32_t color) { return color >> 8 & 0xFF; }
    static constexpr int getB(std::uint32_t color) { return color & 0xFF; }
    // Nothing is masked here, so each channel must already be within 0 to 255; a green of 256
    // would become a red of 1.
    static constexpr std::uint32_t toRgb(int red, int green, int blue) { return red << 16 | green << 8 | blue; }
};

}  // namespace orvel
