#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace server {

/// Connections that the server has taken from the system's queue and not opened yet. The system's queue is first come,
/// first served: while a crowd lands, a newcomer would wait there behind all of the crowd's connections, however few
/// addresses they come from. So the server takes them from it as they come, which costs little, and opens them here an
/// address at a time, in turn, each address's in the order of their coming: a newcomer waits behind one connection of
/// each address that has some waiting, and none waits for ever. At most `most` wait. Not safe across threads: its
/// owner keeps it on one strand.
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
        const auto place = _byAddress.try_emplace(std::move(address)).first;
        if (place->second.empty()) _turns.push_back(&place->first);
        place->second.push_back(std::move(socket));
        ++_count;
    }

    /// The next to open, of the address whose turn it is; none when none waits.
    std::optional<Arrival> next() {
        if (_turns.empty()) return std::nullopt;
        const std::string* name = _turns.front();
        _turns.pop_front();
        const auto place = _byAddress.find(*name);
        Arrival arrival{place->first, std::move(place->second.front())};
        place->second.pop_front();
        --_count;
        if (place->second.empty()) {
            _byAddress.erase(place);
        } else {
            _turns.push_back(name);
        }
        return arrival;
    }

private:
    std::size_t _most;
    std::size_t _count = 0;
    /// Each address that has some waiting, once, its turn coming as it reaches the front; the names are the map's
    /// keys, which stay where they are while the address waits.
    std::deque<const std::string*> _turns;
    std::unordered_map<std::string, std::deque<Socket>> _byAddress;
};

}  // namespace server
