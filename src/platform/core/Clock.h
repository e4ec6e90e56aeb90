#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

/// A moment, in milliseconds since 1970 UTC; also a span of them.
using Millis = std::int64_t;

constexpr Millis MILLIS_PER_SECOND = 1000;
constexpr Millis MILLIS_PER_MINUTE = 60 * MILLIS_PER_SECOND;
constexpr Millis MILLIS_PER_HOUR = 60 * MILLIS_PER_MINUTE;
constexpr Millis MILLIS_PER_DAY = 24 * MILLIS_PER_HOUR;

/// A time that was stored as a real. It is held within the range of dates, so that sums cannot overflow; NaN gives 0.
inline Millis toMillis(double time) {
    constexpr double LAST_DATE = 1e8 * MILLIS_PER_DAY;
    return std::isnan(time) ? 0 : static_cast<Millis>(std::clamp(time, -LAST_DATE, LAST_DATE));
}

/// A moment on the calendar. Fields beyond their range carry over when it is turned into a moment.
struct CalendarTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
    int weekday = 0;  ///< 0 is Sunday; only ever an output

    static CalendarTime local(Millis moment);
    static CalendarTime utc(Millis moment);
    Millis asLocal() const;
    Millis asUtc() const;
};

/// The device's wall clock: the system's, or a virtual one that moves with the frames.
class Clock {
public:
    Millis now() const;
    /// From here on the clock is virtual.
    void set(Millis moment);
    void skip(double seconds) { set(now() + static_cast<Millis>(seconds * MILLIS_PER_SECOND)); }
    void tick(double seconds) { _sinceSet += seconds; }

private:
    std::optional<Millis> _setTo;
    double _sinceSet = 0;
};

}  // namespace platform
