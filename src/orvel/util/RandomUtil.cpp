/*
 * Turns the run's random source into whole numbers, picks from ranges and chances, all built on
 * random().
 */
#include "orvel/util/RandomUtil.h"

#include <fmt/format.h>

#include "platform/core/Runtime.h"

namespace orvel {

double RandomUtil::random() {
    return Runtime::current().random().next();
}

std::uint32_t RandomUtil::generateUint(std::uint32_t min, std::uint32_t max) {
    // The 1 makes `max` reachable. Working in double keeps the full range from wrapping to 0.
    return toUint32(min + random() * (static_cast<double>(max) - min + 1));
}

int RandomUtil::generateInt(int min, int max) {
    return toInt32(min + random() * (static_cast<double>(max) - min + 1));
}

int RandomUtil::generateIntFromRanges(const std::vector<Range>& ranges) {
    int total = 0;
    for (const Range& range : ranges) total += range.length();
    // For 1 to 3 and 10 to 12 the total is 4. A draw of 2 gives 3, and a draw of 3 leaves 1, then
    // -1, which gives 11. An empty list ends in the throw.
    int value = static_cast<int>(generateUint(0, total));
    for (const Range& range : ranges) {
        value -= range.length();
        if (value <= 0) return range.end + value;
    }
    throw Error(fmt::format("unkwon error.  value={}", value));
}

bool RandomUtil::conditionTrue(double threshold) {
    // The draw has 1001 values, so a threshold of 0 is always met and one of 100 only by the top
    // value.
    return generateInt(0, 1000) / 10.0 >= threshold;
}

}  // namespace orvel
