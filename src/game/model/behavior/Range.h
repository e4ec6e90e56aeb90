#pragma once

#include <optional>
#include <string_view>

namespace game {

/// How many battlers a behaviour reaches. A random range has its number of picks as its value.
enum class Range {
    SINGLE = -3,
    ALL,
    SELF,
    NONE,
    RANDOM_1,
    RANDOM_2,
    RANDOM_3,
    RANDOM_4,
    RANDOM_5,
    RANDOM_6,
    RANDOM_7,
    RANDOM_8,
    RANDOM_9,
    RANDOM_10,
    RANDOM_11,
    RANDOM_12,
    RANDOM_13,
    RANDOM_14,
    RANDOM_15,
    RANDOM_16,
};

constexpr bool isRandom(Range range) {
    return range >= Range::RANDOM_1;
}

/// The number of picks of a random range; 1 for the others.
constexpr int countOf(Range range) {
    return isRandom(range) ? static_cast<int>(range) : 1;
}

std::optional<Range> rangeFromName(std::string_view name);

}  // namespace game
