#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/FairShare.h"

namespace server {

/// A lock shared by its callers' addresses (`FairShare`), so that a crowd waits behind its own turns.
/// - The address that has held it least lately goes first; one that has waited past `GRACE` gains.
/// - Of level addresses: the one asking fewer turns (`countAsking`), then holding fewer connections (`countHolding`).
/// - An address's callers go in the order of their coming.
/// - After each turn given by shares, up to `SMALL_RUN` small calls go first, each of another address: those whose
///   turns here lately took at most `FairShare::LIGHT_TURN` (a record read or stored, a login), the least used first.
/// - While it is kept to small calls (`keepToSmall`), only theirs go.
class FairLock {
public:
    using Clock = FairShare::Clock;
    /// What tells the time: the steady clock, or a test's own, which moves only as the test says.
    using Now = std::function<Clock::time_point()>;

    explicit FairLock(Now now = Clock::now) : _now(std::move(now)) {}

    /// Turns here are the few that the workers let through, some milliseconds each: one that has waited a tenth of a
    /// second has been passed over many times, and from then on each second waited outweighs a second of use.
    static constexpr FairShare::Seconds GRACE{0.1};
    static constexpr double AGING = 1.0;
    /// Small calls that go first one after another: a player's and a fresh address's, say. Each turn given by shares
    /// waits for no more than these, so that a crowd of small calls leaves a newcomer every third turn.
    static constexpr std::size_t SMALL_RUN = 2;

    /// How many turns each waiting address asks for in all now: its requests in hand, say. Asked with the lock
    /// locked, so it must not take the lock itself.
    void countAsking(FairShare::Asking inAll) {
        const std::scoped_lock locked(_lock);
        _inAll = std::move(inAll);
    }
    /// What each address holds now: its open connections, say. Set before the lock is first taken; asked before its
    /// caller waits, outside the lock's own, so that another lock that it takes (the connections' limits, held long as
    /// they make room) holds up no other turn.
    void countHolding(FairShare::Asking holding) { _holding = std::move(holding); }

    void lock(const std::string& address) {
        const std::size_t holds = _holding ? _holding(address) : 0;
        std::unique_lock locked(_lock);
        const Clock::time_point now = _now();
        Waiter waiter{_share.arrive(address, now, holds)};
        _waiters.push_back(&waiter);
        if (!_isHeld && !_granted) {
            grant(now);
            wakeGranted();
        }
        waiter.woken.wait(locked, [&] { return _granted == waiter.ticket; });
        std::erase(_waiters, &waiter);
        const FairShare::Ticket mine = waiter.ticket;
        _granted.reset();
        _isHeld = true;
        _holder = mine;
        _isHeldSmallFirst = _isGrantedSmallFirst;
        if (_isHeldSmallFirst) {
            _smallRun.push_back(address);
        } else {
            _smallRun.clear();
        }
        _heldSince = _now();
    }

    void unlock() {
        {
            const std::scoped_lock locked(_lock);
            const Clock::time_point now = _now();
            _share.end(_holder, now - _heldSince, now);
            _isHeld = false;
            grant(now);
            wakeGranted();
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
        _heldSince = _now();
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
            if (!_isHeld && !_granted) {
                grant(_now());
                wakeGranted();
            }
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
    /// A caller waiting for its turn, woken alone once it is given: waking every waiter at each turn set them all
    /// running to find that one had it.
    struct Waiter {
        FairShare::Ticket ticket;
        std::condition_variable woken;
    };

    /// Wakes the waiter whose turn has been given, if one has. With `_lock`, for the waiter may return and take its
    /// `Waiter` with it once the lock is let go.
    void wakeGranted() {
        if (!_granted) return;
        const auto waiter = std::ranges::find(_waiters, *_granted, &Waiter::ticket);
        if (waiter != _waiters.end()) (*waiter)->woken.notify_one();
    }

    /// The turn that goes next, if one waits. With `_lock`.
    void grant(Clock::time_point now) {
        _granted.reset();
        _isGrantedSmallFirst = false;
        if (_isKeptToSmall) {
            _granted = _share.next(now, _inAll, true);
            _isGrantedSmallFirst = _granted.has_value();
        } else if (_smallRun.size() < SMALL_RUN) {
            _granted = _share.next(now, _inAll, true, [this](const std::string& address) {
                return std::ranges::find(_smallRun, address) != _smallRun.end();
            });
            _isGrantedSmallFirst = _granted.has_value();
        }
        if (!_granted && !_isKeptToSmall) _granted = _share.next(now, _inAll);
    }

    Now _now;
    std::mutex _lock;
    /// For `keepToSmall`, which waits until no large turn holds the lock or has been given it.
    std::condition_variable _freed;
    std::vector<Waiter*> _waiters;
    FairShare _share{FairShare::MOST_CALLERS, FairShare::LEVEL, GRACE, AGING};
    FairShare::Asking _inAll;
    FairShare::Asking _holding;
    /// The turn that the lock has gone to, which has not woken yet.
    std::optional<FairShare::Ticket> _granted;
    FairShare::Ticket _holder = 0;
    Clock::time_point _heldSince;
    bool _isHeld = false;
    /// The turn granted, and the one that holds the lock, went first as a small call's.
    bool _isGrantedSmallFirst = false;
    bool _isHeldSmallFirst = false;
    /// The addresses of the small calls that have gone first since the last turn that did not.
    std::vector<std::string> _smallRun;
    bool _isKeptToSmall = false;
};

}  // namespace server
