#pragma once

#include "kestrun/Prelude.h"
#include "platform/core/Clock.h"

namespace kestrun {

/// Spans in milliseconds, to compare with differences of dates.
struct Time {
    Time() = delete;

    static constexpr Millis sec(int count) { return count * MILLIS_PER_SECOND; }
    static constexpr Millis min(int count) { return count * MILLIS_PER_MINUTE; }
    static constexpr Millis hour(int count) { return count * MILLIS_PER_HOUR; }
    static constexpr Millis day(int count) { return count * MILLIS_PER_DAY; }
};

}  // namespace kestrun
