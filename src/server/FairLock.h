#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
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
    /// An address that has held the lock this little lately uses the database little: a phone's stores come to 1 to
    /// 2 ms, an address of eight players storing 20 kB each back to back to 55 to 90 ms.
    static constexpr FairShare::Seconds LIGHT_USE{0.02};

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
            if (Told told = wakeGranted(now); told.tell) {
                locked.unlock();
                told.tell(std::move(told.given));
                locked.lock();
            }
        }
        waiter.woken.wait(locked, [&] { return _granted == waiter.ticket; });
        std::erase(_waiters, &waiter);
        hold(waiter.ticket, address);
    }

    /// A turn given to a caller that waited for it holding no thread (`lockOrPark`). The lock is its caller's from
    /// `Held`'s taking it; one dropped untaken is handed on at once, so that a turn whose call was dropped (as the
    /// server stops) stalls no other.
    class GivenTurn {
    public:
        GivenTurn(FairLock& lock, FairShare::Ticket ticket, std::string address)
            : _lock(lock), _ticket(ticket), _address(std::move(address)) {}
        ~GivenTurn() {
            if (!_isTaken) _lock.handOn(*this);
        }
        GivenTurn(const GivenTurn&) = delete;
        GivenTurn& operator=(const GivenTurn&) = delete;

    private:
        friend class FairLock;
        FairLock& _lock;
        FairShare::Ticket _ticket;
        std::string _address;
        bool _isTaken = false;
    };
    /// Shared, as the job that carries it is copied.
    using Given = std::shared_ptr<GivenTurn>;
    /// What a parked caller is told once its turn is given, on the thread that gave it: it must take the turn
    /// promptly, on a thread free for it, for no other turn goes until it has.
    using Tell = std::function<void(Given)>;

    /// Takes the lock where it is free and true; else the caller waits in line as `lock`'s do, holding no thread, and
    /// `whenGiven` is called once its turn is given.
    bool lockOrPark(const std::string& address, Tell whenGiven) {
        const std::size_t holds = _holding ? _holding(address) : 0;
        Told told;
        {
            const std::scoped_lock locked(_lock);
            const Clock::time_point now = _now();
            const FairShare::Ticket ticket = _share.arrive(address, now, holds);
            const bool isFree = !_isHeld && !_granted;
            if (isFree) {
                grant(now);
                if (_granted == ticket) {
                    hold(ticket, address);
                    return true;
                }
            }
            _parked.emplace(ticket, Parked{address, std::move(whenGiven)});
            if (isFree) told = wakeGranted(now);
        }
        if (told.tell) told.tell(std::move(told.given));
        return false;
    }

    /// The parked callers are not told from now on, and what they were to be told is dropped; their turns, once given,
    /// are handed on. For a server that stops.
    void forgetParked() {
        std::vector<Tell> forgotten;
        {
            const std::scoped_lock locked(_lock);
            for (auto& [ticket, parked] : _parked) forgotten.push_back(std::exchange(parked.tell, {}));
        }
    }

    void unlock() {
        Told told;
        {
            const std::scoped_lock locked(_lock);
            const Clock::time_point now = _now();
            _share.end(_holder, now - _heldSince, now);
            _isHeld = false;
            grant(now);
            told = wakeGranted(now);
        }
        _freed.notify_all();
        if (told.tell) told.tell(std::move(told.given));
    }

    /// Whether `address` has held the lock at most `LIGHT_USE` lately, its turns under way as they were charged.
    bool hasUsedLittle(const std::string& address) {
        const std::scoped_lock locked(_lock);
        return _share.usedBy(address, _now()) <= LIGHT_USE;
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
        Told told;
        {
            const std::scoped_lock locked(_lock);
            _isKeptToSmall = false;
            if (!_isHeld && !_granted) {
                const Clock::time_point now = _now();
                grant(now);
                told = wakeGranted(now);
            }
        }
        _freed.notify_all();
        if (told.tell) told.tell(std::move(told.given));
    }

    /// Holds the lock for as long as it lives.
    class Held {
    public:
        Held(FairLock& lock, const std::string& address) : _lock(lock) { _lock.lock(address); }
        /// Of a lock that `lockOrPark` took.
        Held(FairLock& lock, std::adopt_lock_t /*taken*/) : _lock(lock) {}
        /// Of a turn given to a parked caller.
        Held(FairLock& lock, const Given& given) : _lock(lock) { _lock.take(*given); }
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

    /// A parked caller whose turn is given, to be told outside `_lock`.
    struct Parked {
        std::string address;
        Tell tell;
    };
    struct Told {
        Tell tell;
        Given given;
    };

    /// Wakes the waiter whose turn has been given, if one has, or returns the parked caller to be told; hands on the
    /// turns of those forgotten. With `_lock`, for the waiter may return and take its `Waiter` with it once the lock
    /// is let go.
    Told wakeGranted(Clock::time_point now) {
        while (_granted) {
            const auto waiter = std::ranges::find(_waiters, *_granted, &Waiter::ticket);
            if (waiter != _waiters.end()) {
                (*waiter)->woken.notify_one();
                return {};
            }
            const auto parked = _parked.find(*_granted);
            if (parked == _parked.end()) return {};
            Parked told = std::move(parked->second);
            _parked.erase(parked);
            if (told.tell) return {std::move(told.tell), std::make_shared<GivenTurn>(*this, *_granted, told.address)};
            _share.end(*_granted, FairShare::Seconds(0), now);
            grant(now);
        }
        return {};
    }

    /// The granted turn of `ticket` holds the lock from now. With `_lock`.
    void hold(FairShare::Ticket ticket, const std::string& address) {
        _granted.reset();
        _isHeld = true;
        _holder = ticket;
        _isHeldSmallFirst = _isGrantedSmallFirst;
        if (_isHeldSmallFirst) {
            _smallRun.push_back(address);
        } else {
            _smallRun.clear();
        }
        _heldSince = _now();
    }
    void take(GivenTurn& given) {
        const std::scoped_lock locked(_lock);
        given._isTaken = true;
        hold(given._ticket, given._address);
    }
    /// A given turn dropped untaken: held for no time, and the next goes.
    void handOn(GivenTurn& given) {
        take(given);
        unlock();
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
    std::unordered_map<FairShare::Ticket, Parked> _parked;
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
