/*
 * Converts between moments and calendar fields, and tells the time from the system or from a
 * virtual clock.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

CalendarTime splitMoment(Millis moment, std::tm* (*split)(const std::time_t*, std::tm*)) {
    // The remainder of a negative moment is negative, so it is wrapped: -1 gives 999.
    const int milliseconds = static_cast<int>((moment % MILLIS_PER_SECOND + MILLIS_PER_SECOND) % MILLIS_PER_SECOND);
    // Division rounds towards zero, so moments before 1970 need one second less: -1 gives second
    // -1, and with 999 ms that is 23:59:59.999 UTC.
    const std::time_t seconds = moment / MILLIS_PER_SECOND - (moment % MILLIS_PER_SECOND < 0);
    std::tm fields{};
    split(&seconds, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
            fields.tm_min,         fields.tm_sec,     milliseconds,   fields.tm_wday};
}

Millis joinMoment(const CalendarTime& time, std::time_t (*join)(std::tm*)) {
    std::tm fields{.tm_sec = time.seconds,
                   .tm_min = time.minutes,
                   .tm_hour = time.hours,
                   .tm_mday = time.day,
                   .tm_mon = time.month - 1,
                   .tm_year = time.year - 1900,
                   .tm_isdst = -1};
    // Milliseconds are added after the join, so values beyond 999 carry over. The -1 above lets
    // `mktime` work out daylight saving time.
    return join(&fields) * MILLIS_PER_SECOND + time.milliseconds;
}

}  // namespace

CalendarTime CalendarTime::local(Millis moment) {
    return splitMoment(moment, localtime_r);
}

CalendarTime CalendarTime::utc(Millis moment) {
    return splitMoment(moment, gmtime_r);
}

Millis CalendarTime::asLocal() const {
    return joinMoment(*this, std::mktime);
}

Millis CalendarTime::asUtc() const {
    return joinMoment(*this, timegm);
}

Millis Clock::now() const {
    using namespace std::chrono;
    // Rounding only the sum keeps fractions of a millisecond from being lost on each tick.
    if (_setTo) return *_setTo + std::llround(_sinceSet * MILLIS_PER_SECOND);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::set(Millis moment) {
    _setTo = moment;
    // `skip` passes in a moment that already includes the ticks; keeping them would count them
    // twice.
    _sinceSet = 0;
}

}  // namespace platform
