#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace server {

/// A call into the system that a test holds where it comes, as a busy disk would hold it: once asked, the next such
/// call from a thread other than the test's waits there until it is released.
class HeldCall {
public:
    /// The next call from another thread waits; one held until now goes on.
    void holdNext() {
        {
            const std::scoped_lock locked(_lock);
            _holder = std::this_thread::get_id();
            _isHolding = true;
            _isHeld = false;
        }
        _changed.notify_all();
    }
    /// False when none came within `patience`.
    bool isHeldWithin(std::chrono::seconds patience) {
        std::unique_lock locked(_lock);
        return _changed.wait_for(locked, patience, [this] { return _isHeld; });
    }
    void release() {
        {
            const std::scoped_lock locked(_lock);
            _isHolding = _isHeld = false;
        }
        _changed.notify_all();
    }

    /// Where the call comes: it waits there if it is the one to hold.
    void comes() {
        std::unique_lock locked(_lock);
        if (!_isHolding || _isHeld || std::this_thread::get_id() == _holder) return;
        _isHeld = true;
        _changed.notify_all();
        _changed.wait(locked, [this] { return !_isHeld; });
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::thread::id _holder;
    bool _isHolding = false, _isHeld = false;
};

}  // namespace server
