/*
 * Does arithmetic on packed colours and reads them from text. Mixing and multiplying each hand a
 * formula to combineChannels(), which applies it to red, green and blue in turn and packs the
 * results again.
 */
#include "platform/display/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

std::uint32_t combineChannels(std::uint32_t first, std::uint32_t second, auto combine) {
    std::uint32_t result = 0;
    for (const int shift : {16, 8, 0}) {
        const double value = combine(first >> shift & 0xFF, second >> shift & 0xFF);
        // Clamping keeps a ratio outside 0 to 1 from spilling into the next channel; halfway from
        // 0 to 255 is 127.5, which rounds to 128.
        result |= static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
    }
    return result;
}

}  // namespace

std::uint32_t mixColors(std::uint32_t from, std::uint32_t to, double ratio) {
    return combineChannels(from, to, [ratio](double start, double end) { return std::lerp(start, end, ratio); });
}

std::uint32_t multiplyColors(std::uint32_t first, std::uint32_t second) {
    if (first == 0xFFFFFF) return second;
    return combineChannels(first, second, [](double left, double right) { return left * right / 255; });
}

double brightnessOf(std::uint32_t color) {
    // The weights add up to 1, so white reaches exactly the top of the range.
    return (0.299 * (color >> 16 & 0xFF) + 0.587 * (color >> 8 & 0xFF) + 0.114 * (color & 0xFF)) / 255;
}

std::optional<std::uint32_t> parseColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return {};
    std::uint32_t color = 0;
    const char* end = text.data() + text.size();
    // Reading must reach the end: "#12G456" stops at the G and gives nothing.
    if (std::from_chars(text.data() + 1, end, color, 16).ptr != end) return {};
    return color;
}

}  // namespace platform
