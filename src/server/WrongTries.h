#pragma once

#include <utility>
#include <vector>

#include "server/Database.h"
#include "server/Refusal.h"

namespace server {

/// Keeps anybody from guessing hand-over codes, counting in the database so that a restart forgets nothing.
/// - Logins cost nothing, so wrong codes count against their network address.
/// - A code is known by its first signs, so wrong codes that begin like one count against it, from any address.
/// - The right code is taken from an address out of tries: one careless player does not lock out the others there.
/// - To the guesser every wrong code is then refused alike.
class WrongTries {
public:
    static constexpr int LIMIT = 10;
    static constexpr Millis PERIOD = 10 * MILLIS_PER_MINUTE;

    explicit WrongTries(Database& db) : _db(db) {}

    /// Whether the subject ("address " or "code " and a digest) has used up its tries.
    bool isSpent(const std::string& subject, Millis now) {
        _db.run("DELETE FROM wrongTries WHERE moment <= ?", now - PERIOD);
        return _db.value("SELECT count(*) FROM wrongTries WHERE subject = ? AND moment > ?", subject, now - PERIOD) >=
               LIMIT;
    }
    /// Kept when the request is refused, as a wrong code is: `store` writes it after the request's transaction.
    void add(const std::string& subject, Millis now) { _added.emplace_back(subject, now); }
    void store() {
        if (_added.empty()) return;
        _db.transaction([this] {
            for (const auto& [subject, moment] : _added)
                _db.run("INSERT INTO wrongTries (subject, moment) VALUES (?, ?)", subject, moment);
            return true;
        });
        _added.clear();
    }

    static Refusal tooMany() { return Refusal(Refusal::TOO_MANY_TRIES, "Too many wrong codes; try again later"); }

private:
    Database& _db;
    std::vector<std::pair<std::string, Millis>> _added;
};

}  // namespace server
