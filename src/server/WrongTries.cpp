/*
 * Counts wrong tries per subject over a sliding period, from two places: rows in the database and
 * tries that wait in `_waiting`. isSpent adds up both, add appends a try unless either place
 * already holds it, and store moves waiting tries into the table. A try leaves the list only once
 * its row is written, so none is lost or counted twice.
 */
#include "server/WrongTries.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace server {

bool WrongTries::isSpent(const std::string& subject, Millis now) {
    if (_waiting.size() >= MOST_WAITING) return true;
    const auto waiting = std::ranges::count_if(
        _waiting, [&](const Try& wrong) { return wrong.subject == subject && wrong.moment > now - PERIOD; });
    // A try made exactly PERIOD ago no longer counts, here as in store. With 7 rows written and 3
    // waiting, the sum of 10 reaches LIMIT.
    const std::int64_t written =
        _db.value("SELECT count(*) FROM wrongTries WHERE subject = ? AND moment > ?", subject, now - PERIOD);
    return written + waiting >= LIMIT;
}

void WrongTries::add(const std::string& subject, Millis now, const std::string& once) {
    if (!once.empty()) {
        const auto isThat = [&](const Try& wrong) { return wrong.subject == subject && wrong.once == once; };
        if (std::ranges::any_of(_waiting, isThat)) return;
        if (!_db.value("SELECT 1 FROM wrongTries WHERE once = ? AND subject = ? AND moment > ?", once, subject,
                       now - PERIOD)
                 .is_null())
            return;
    }
    _waiting.push_back({subject, now, once});
}

void WrongTries::store(Millis now) {
    std::erase_if(_waiting, [&](const Try& wrong) { return wrong.moment <= now - PERIOD; });
    if (_waiting.empty()) return;
    // Held back, it tries the oldest alone: a full disk costs each request one row, and not all that wait.
    const auto written = _waiting.begin() + (_isHeldBack ? 1 : std::ssize(_waiting));
    try {
        _db.transaction([&] {
            _db.run("DELETE FROM wrongTries WHERE moment <= ?", now - PERIOD);
            for (const Try& wrong : std::ranges::subrange(_waiting.begin(), written)) {
                _db.run("INSERT INTO wrongTries (subject, moment, once) VALUES (?, ?, ?)", wrong.subject, wrong.moment,
                        wrong.once.empty() ? Json() : Json(wrong.once));
            }
            return true;
        });
    } catch (const std::exception& error) {
        if (!std::exchange(_isHeldBack, true))
            Log::error("wrong hand-over codes are counted in memory until they can be written: {}", error.what());
        return;
    }
    // Only after the transaction: had it thrown, these tries would still wait and count.
    _waiting.erase(_waiting.begin(), written);
    if (!std::exchange(_isHeldBack, false)) return;
    Log::warning("the wrong hand-over codes that waited are written");
    // The flag is down by now, so this call takes all the rest at once and goes no deeper.
    store(now);
}

}  // namespace server
