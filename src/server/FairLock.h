#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "server/FairShare.h"

namespace server {

/// A lock taken by the `FairShare` of its callers' addresses, so that a crowd waits behind its own turns.
/// - The address that has held it least lately goes first; one that has waited past `GRACE` gains.
/// - Of level addresses, the one that asks for fewer turns goes first, counted in all where `countAsking` tells them.
/// - An address's callers go in the order of their coming.
/// - After each turn that was not given so, a small call that waits goes first: one of an address whose turns here
///   lately took at most `FairShare::LIGHT_TURN` (a record read or stored, a login), the least used of them. It waits
///   for one large turn at most, and the others still have every other turn by their shares.
class FairLock {
public:
    using Clock = FairShare::Clock;

    /// Turns here are the few that the workers let through, some milliseconds each: one that has waited a tenth of a
    /// second has been passed over many times, and from then on each second waited outweighs a second of use.
    static constexpr FairShare::Seconds GRACE{0.1};
    static constexpr double AGING = 1.0;

    /// How many turns each waiting address asks for in all now: its requests in hand, say. Asked with the lock
    /// locked, so it must not take the lock itself.
    void countAsking(FairShare::Asking inAll) {
        const std::scoped_lock locked(_lock);
        _inAll = std::move(inAll);
    }

    void lock(const std::string& address) {
        std::unique_lock locked(_lock);
        const Clock::time_point now = Clock::now();
        const FairShare::Ticket mine = _share.arrive(address, now);
        if (!_isHeld && !_granted) grant(now);
        _freed.wait(locked, [&] { return _granted == mine; });
        _granted.reset();
        _isHeld = true;
        _holder = mine;
        _isHeldSmallFirst = _isGrantedSmallFirst;
        _heldSince = Clock::now();
    }

    void unlock() {
        {
            const std::scoped_lock locked(_lock);
            const Clock::time_point now = Clock::now();
            _share.end(_holder, now - _heldSince, now);
            _isHeld = false;
            grant(now);
        }
        _freed.notify_all();
    }

    /// How many wait for it now.
    std::size_t waiting() {
        const std::scoped_lock locked(_lock);
        return _share.waiting() + (_granted ? 1 : 0);
    }

    /// What the holder held until now does not count as its use: it waited, holding the lock, for what keeps every
    /// holder out (the journal's copy). A small call that waited so is still a small call's turn.
    void usesFromNow() {
        const std::scoped_lock locked(_lock);
        _heldSince = Clock::now();
    }

    /// From now until `openToAll`, only small calls' turns go (as after a large turn); returns once no other turn
    /// holds the lock or has been given it. The journal's copy keeps the large ones out so before its turn, which
    /// keeps every call out, so that what that turn copies is a few small calls' pages and not a crowd's stores.
    void keepToSmall() {
        std::unique_lock locked(_lock);
        _isKeptToSmall = true;
        _freed.wait(locked, [this] { return (!_isHeld || _isHeldSmallFirst) && (!_granted || _isGrantedSmallFirst); });
    }
    void openToAll() {
        {
            const std::scoped_lock locked(_lock);
            _isKeptToSmall = false;
            if (!_isHeld && !_granted) grant(Clock::now());
        }
        _freed.notify_all();
    }

    /// Holds the lock for as long as it lives.
    class Held {
    public:
        Held(FairLock& lock, const std::string& address) : _lock(lock) { _lock.lock(address); }
        ~Held() { _lock.unlock(); }
        void usesFromNow() const { _lock.usesFromNow(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        FairLock& _lock;
    };

private:
    /// The turn that goes next, if one waits. With `_lock`.
    void grant(Clock::time_point now) {
        _granted.reset();
        _isGrantedSmallFirst = false;
        if (!_isHeldSmallFirst || _isKeptToSmall) {
            _granted = _share.next(now, _inAll, true);
            _isGrantedSmallFirst = _granted.has_value();
        }
        if (!_granted && !_isKeptToSmall) _granted = _share.next(now, _inAll);
    }

    std::mutex _lock;
    std::condition_variable _freed;
    FairShare _share{FairShare::MOST_CALLERS, FairShare::LEVEL, GRACE, AGING};
    FairShare::Asking _inAll;
    /// The turn that the lock has gone to, which has not woken yet.
    std::optional<FairShare::Ticket> _granted;
    FairShare::Ticket _holder = 0;
    Clock::time_point _heldSince;
    bool _isHeld = false;
    /// The turn granted, and the one that holds the lock, went first as a small call's.
    bool _isGrantedSmallFirst = false;
    bool _isHeldSmallFirst = false;
    bool _isKeptToSmall = false;
};

}  // namespace server
