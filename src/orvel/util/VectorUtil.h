/*
 * Adds up the numbers of a list in one pass. The signed sum is accumulated as unsigned and cast
 * back, so that overflow wraps: 2147483647 and 1 give -2147483648. An empty list sums to 0.
 */
#pragma once

#include <cstdint>
#include <numeric>
#include <span>

namespace orvel {

/// Sums of lists; those of integers wrap at 32 bits.
struct VectorUtil {
    VectorUtil() = delete;

    static int sumAsInt(std::span<const int> values) {
        return static_cast<int>(std::accumulate(values.begin(), values.end(), 0u));
    }
    static std::uint32_t sumAsUInt(std::span<const std::uint32_t> values) {
        return std::accumulate(values.begin(), values.end(), 0u);
    }
    static double sumAsNumber(std::span<const double> values) {
        return std::accumulate(values.begin(), values.end(), 0.0);
    }
};

}  // namespace orvel
