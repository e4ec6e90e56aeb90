#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <utility>

namespace server {

/// A lock that goes, of those waiting for it, to the lightest and then to the one that came first. A caller weighs
/// what it stands for (the connections of its address, say), so that a crowd waits behind its own turns and not a
/// lone caller behind the crowd's.
class FairLock {
public:
    void lock(int weight) {
        std::unique_lock locked(_lock);
        const Turn mine{weight, _coming++};
        _waiting.insert(mine);
        _freed.wait(locked, [&] { return !_isHeld && *_waiting.begin() == mine; });
        _waiting.erase(_waiting.begin());
        _isHeld = true;
    }

    void unlock() {
        {
            const std::scoped_lock locked(_lock);
            _isHeld = false;
        }
        _freed.notify_all();
    }

    /// How many wait for it now.
    std::size_t waiting() {
        const std::scoped_lock locked(_lock);
        return _waiting.size();
    }

    /// Holds the lock for as long as it lives.
    class Held {
    public:
        Held(FairLock& lock, int weight) : _lock(lock) { _lock.lock(weight); }
        ~Held() { _lock.unlock(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        FairLock& _lock;
    };

private:
    using Turn = std::pair<int, std::uint64_t>;

    std::mutex _lock;
    std::condition_variable _freed;
    std::set<Turn> _waiting;
    std::uint64_t _coming = 0;
    bool _isHeld = false;
};

}  // namespace server
