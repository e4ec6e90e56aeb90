/*
 * Converts angles from degrees to radians; 90 gives pi / 2.
 */
#pragma once

#include <numbers>

namespace orvel {

struct MathUtil {
    MathUtil() = delete;

    static constexpr double degreeToRadian(double degrees) { return degrees * std::numbers::pi / 180; }
};

}  // namespace orvel
