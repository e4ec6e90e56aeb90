#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform {

constexpr int INT32_LARGEST = std::numeric_limits<std::int32_t>::max();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The one way in which rules drop a fraction: toward zero, wrapping at 32 bits; NaN and infinity give 0.
inline std::int32_t toInt32(double value) {
    if (std::abs(value) < 0x1p31) return static_cast<std::int32_t>(value);
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

inline std::uint32_t toUint32(double value) {
    return static_cast<std::uint32_t>(toInt32(value));
}

/// Holds a sum at the ends of the 32-bit range, where wrapping would ruin the player.
inline std::int32_t saturateInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -INT32_LARGEST - 1, INT32_LARGEST));
}

/// To the nearest whole number; halves go up, also below zero.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// The shortest decimal that reads back as the same number: "3", "0.1", "NaN", "Infinity".
std::string numberToString(double value);

}  // namespace platform
