#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/display/texture/Bitmap.h"

namespace platform {

/// The first and last column, in the picture's pixels, where two pictures of the same size differ; none when they
/// agree.
inline std::optional<std::pair<int, int>> columnsThatDiffer(const Bitmap& one, const Bitmap& other) {
    std::optional<std::pair<int, int>> columns;
    for (std::size_t at = 0; at < one.pixels().size(); ++at) {
        const auto [a, b] = std::pair(one.pixels()[at], other.pixels()[at]);
        if (a.alpha == b.alpha && a.red == b.red && a.green == b.green && a.blue == b.blue) continue;
        const int column = static_cast<int>(at % static_cast<std::size_t>(one.width()));
        columns = {std::min(columns ? columns->first : column, column),
                   std::max(columns ? columns->second : column, column)};
    }
    return columns;
}

}  // namespace platform
