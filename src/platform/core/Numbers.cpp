/*
 * Formats doubles as text, with fixed words for non-finite values.
 */
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace platform {

std::string numberToString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 as well, so it never prints as "-0".
    return value == 0 ? "0" : fmt::format("{}", value);
}

}  // namespace platform
