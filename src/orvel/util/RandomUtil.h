#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "orvel/Prelude.h"
#include "orvel/util/Range.h"

namespace orvel {

/// Draws from the run's random source. Bounds are inclusive.
struct RandomUtil {
    RandomUtil() = delete;

    /// Uniform in [0, 1).
    static double random();
    static std::uint32_t generateUint(std::uint32_t min, std::uint32_t max);
    /// Cut toward zero, so a negative `min` is all but never drawn and 0 twice as often.
    static int generateInt(int min, int max);
    /// Only the first range can give its own start.
    static int generateIntFromRanges(const std::vector<Range>& ranges);
    /// True when a draw from 0.0 to 100.0 is at least `threshold`: the higher it is, the rarer.
    static bool conditionTrue(double threshold);

    /// One element of a list that is not empty.
    template <class List>
    static auto pick(const List& list) {
        return *std::next(std::begin(list), generateInt(0, static_cast<int>(std::size(list)) - 1));
    }
};

}  // namespace orvel
