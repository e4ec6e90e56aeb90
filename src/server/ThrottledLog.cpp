#include "server/ThrottledLog.h"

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
    if (isNew) return platform::Log::error("{}", line);
    ++counted.since;
    if (now - counted.writtenAt < PERIOD) return;
    const platform::Millis seconds = (now - counted.writtenAt) / platform::MILLIS_PER_SECOND;
    if (isCounted) {
        platform::Log::error("{} ({} more like it in the last {} s)", line, counted.since, seconds);
    } else {
        platform::Log::error("{} more errors of other kinds in the last {} s, such as: {}", counted.since, seconds,
                             line);
    }
    counted = {.writtenAt = now};
}

void ThrottledLog::end(std::string_view how) {
    const std::scoped_lock locked(_lock);
    if (_lines.empty()) return;
    std::int64_t since = 0;
    for (const auto& [line, counted] : _lines) since += counted.since;
    if (!how.empty()) {
        platform::Log::warning("{} ({} more like the errors above since they were written)", how, since);
    } else if (since > 0) {
        platform::Log::error("{} more like the errors above since they were written", since);
    }
    _lines.clear();
}

}  // namespace server
