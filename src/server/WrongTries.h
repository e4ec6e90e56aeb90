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
/// - A try counts from the moment it is made. It is written after its request, in a transaction of its own; where the
///   disk has no room, it waits in memory for a later request, and the failure fails no request.
class WrongTries {
public:
    static constexpr int LIMIT = 10;
    static constexpr Millis PERIOD = 10 * MILLIS_PER_MINUTE;
    /// Tries that may wait to be written. Past them every subject counts as spent, so that a full disk lets nobody
    /// guess, and the memory that they take stays bounded.
    static constexpr std::size_t MOST_WAITING = 1 << 16;

    explicit WrongTries(Database& db) : _db(db) {}

    /// Whether the subject ("address " or "code " and a digest) has used up its tries. It only reads.
    bool isSpent(const std::string& subject, Millis now);
    /// Kept when the request is refused, as a wrong code is. A try with the `once` (`Call::onceDigest`) of one that
    /// counted within the period is that try sent again, and counts no more.
    void add(const std::string& subject, Millis now, const std::string& once = "");
    /// Writes the tries that wait, once the request's own transaction has ended; throws nothing.
    void store(Millis now);

    static Refusal tooMany() { return Refusal(Refusal::TOO_MANY_TRIES, "Too many wrong codes; try again later"); }

private:
    Database& _db;
    struct Try {
        std::string subject;
        Millis moment;
        std::string once;
    };

    std::vector<Try> _waiting;
    /// Since the last store failed, until one succeeds: the operator's log tells each once.
    bool _isHeldBack = false;
};

}  // namespace server
