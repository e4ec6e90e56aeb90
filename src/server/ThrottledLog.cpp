#include "server/ThrottledLog.h"

#include <utility>

#include "platform/core/Log.h"

namespace server {
namespace {

/// The key of the lines that came past `MOST_LINES`; no line of an error is empty.
const std::string OTHERS;

}  // namespace

void ThrottledLog::error(const std::string& line, platform::Millis now) {
    const std::scoped_lock locked(_lock);
    const bool isCounted = _lines.contains(line) || _lines.size() < ThrottledLog::MOST_LINES;
    const auto [place, isNew] = _lines.try_emplace(isCounted ? line : OTHERS, Counted{.writtenAt = now});
    Counted& counted = place->second;
    const bool isPast = now - counted.writtenAt >= PERIOD;
    // A fault that comes back within a minute of its last line, as on a disk that is nearly full, goes on counting.
    if (isNew || (!_isOpen && isPast && counted.since == 0)) {
        counted = {.writtenAt = now};
        _isOpen = true;
        return platform::Log::error("{}", line);
    }
    ++counted.since;
    if (!isPast) return;
    const platform::Millis seconds = (now - counted.writtenAt) / platform::MILLIS_PER_SECOND;
    if (isCounted) {
        platform::Log::error("{} ({} more like it in the last {} s)", line, counted.since, seconds);
    } else {
        platform::Log::error("{} more errors of other kinds in the last {} s, such as: {}", counted.since, seconds,
                             line);
    }
    counted = {.writtenAt = now};
    _isOpen = true;
}

void ThrottledLog::end(std::string_view how) {
    const std::scoped_lock locked(_lock);
    std::int64_t since = 0;
    for (const auto& [line, counted] : _lines) since += counted.since;
    if (how.empty()) {
        if (since > 0) platform::Log::error("{} more like the errors above since they were written", since);
        return;
    }
    // Said once for each time that the fault was said; what came since it was said waits for its minute.
    if (!std::exchange(_isOpen, false)) return;
    if (since == 0) return platform::Log::warning("{}", how);
    platform::Log::warning("{} ({} more like the errors above since they were written)", how, since);
    for (auto& [line, counted] : _lines) counted.since = 0;
}

}  // namespace server
