#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace server {

/// Connections taken from the system's queue and not opened yet, given out to be opened an address at a time.
/// - The system's queue is first come, first served: emptied as it fills, it keeps no newcomer behind a landing crowd.
/// - Addresses take turns, a connection each; an address's connections go in the order of their coming.
/// - An address that comes with none waiting is a newcomer; newcomers and the others go by turns, so neither starves.
/// - A newcomer that has had its turn keeps its place in the round, even with none waiting: it is new once a round.
/// - At most `most` wait. Not safe across threads: its owner keeps it on one strand.
template <class Socket>
class Arrivals {
public:
    struct Arrival {
        std::string address;
        Socket socket;
    };

    explicit Arrivals(std::size_t most) : _most(most) {}

    bool isFull() const { return _count >= _most; }
    std::size_t size() const { return _count; }

    /// Where it is not full.
    void add(std::string address, Socket socket) {
        const auto [place, isNew] = _byAddress.try_emplace(std::move(address));
        if (isNew) _newcomers.push_back(&place->first);
        place->second.push_back(std::move(socket));
        ++_count;
    }

    /// The next to open, of the address whose turn it is; none when none waits.
    std::optional<Arrival> next() {
        while (!_newcomers.empty() || !_turns.empty()) {
            const bool isNewcomers = !_newcomers.empty() && (_turns.empty() || !_owesTurn);
            std::deque<const std::string*>& from = isNewcomers ? _newcomers : _turns;
            const std::string* name = from.front();
            from.pop_front();
            const auto place = _byAddress.find(*name);
            // A newcomer's place in the round, and none has come since: it is a newcomer when it next comes.
            if (place->second.empty()) {
                _byAddress.erase(place);
                continue;
            }
            _owesTurn = isNewcomers && !_turns.empty();
            Arrival arrival{place->first, std::move(place->second.front())};
            place->second.pop_front();
            --_count;
            // A newcomer that has none waiting keeps its place in the round all the same.
            if (place->second.empty() && !isNewcomers) {
                _byAddress.erase(place);
            } else {
                _turns.push_back(name);
            }
            return arrival;
        }
        return std::nullopt;
    }

private:
    std::size_t _most;
    std::size_t _count = 0;
    /// The last opened was a newcomer's, while others waited for their next turn.
    bool _owesTurn = false;
    /// Newcomers yet to have their turn, and the round of those that have, each once, in order; a name is the map's
    /// key, which stays where it is while its address is in either.
    std::deque<const std::string*> _newcomers;
    std::deque<const std::string*> _turns;
    /// Each address in either, with what it has waiting: none for a newcomer that has had its turn and not come again.
    std::unordered_map<std::string, std::deque<Socket>> _byAddress;
};

}  // namespace server
