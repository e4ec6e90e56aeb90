#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Colours are 0xRRGGBB; each function works channel by channel.

std::uint32_t mixColors(std::uint32_t from, std::uint32_t to, double ratio);
std::uint32_t multiplyColors(std::uint32_t first, std::uint32_t second);
/// From 0 for black to 1 for white.
double brightnessOf(std::uint32_t color);
/// Reads "#RRGGBB".
std::optional<std::uint32_t> parseColor(std::string_view text);

}  // namespace platform
