#pragma once

#include <deque>

#include "server/Refusal.h"

namespace server {

/// Keeps anybody from guessing hand-over codes. Logins cost nothing, so tries are counted by network address.
class WrongTries {
public:
    static constexpr int LIMIT = 10;
    static constexpr Millis PERIOD = 10 * MILLIS_PER_MINUTE;

    /// Refuses an address that has used up its tries.
    void check(const std::string& address, Millis now) {
        while (!_tries.empty() && _tries.front().moment <= now - PERIOD) _tries.pop_front();
        if (std::ranges::count(_tries, address, &Try::address) >= LIMIT)
            throw Refusal(Refusal::TOO_MANY_TRIES, "Too many wrong codes; try again later");
    }
    void add(std::string address, Millis now) { _tries.push_back({std::move(address), now}); }

private:
    struct Try {
        std::string address;
        Millis moment;
    };

    std::deque<Try> _tries;
};

}  // namespace server
