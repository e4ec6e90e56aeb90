#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"

namespace server {

/// The log of errors that come again and again while one fault lasts, as each call refused on a full disk does, so
/// that a fault of a minute costs the log a few lines and not thousands. Each line is written when it first comes;
/// the same line again is counted, and written with its count once a minute at most; another line is written at once,
/// and so is the fault's end. A fault that comes and goes with each call, as on a disk that is nearly full, is said
/// once a minute too: a line that comes back within a minute of its last writing is counted, and its end is said
/// only once it has been said again. Safe from any thread.
class ThrottledLog {
public:
    /// The same line is written at most once in so long.
    static constexpr platform::Millis PERIOD = platform::MILLIS_PER_MINUTE;
    /// Lines counted apart; past them, a new line is counted with the others that came too late, under the first.
    static constexpr std::size_t MOST_LINES = 16;

    ThrottledLog() = default;
    ThrottledLog(const ThrottledLog&) = delete;
    ThrottledLog& operator=(const ThrottledLog&) = delete;
    /// Writes what was counted and not yet written.
    ~ThrottledLog() { end({}); }

    /// An error line at `now`, in milliseconds of any clock that never goes back.
    void error(const std::string& line, platform::Millis now);
    /// The fault is over, as `how` says, which is written with what was counted; nothing is written unless an error
    /// line has been written since the last end. Empty, it writes what was counted and not yet written.
    void end(std::string_view how);

private:
    struct Counted {
        platform::Millis writtenAt;
        std::int64_t since = 0;
    };

    std::mutex _lock;
    std::map<std::string, Counted, std::less<>> _lines;
    /// Whether a line has been written since the last end.
    bool _isOpen = false;
};

}  // namespace server
