#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace server {

/// An address's callers as the owner of a `FairShare` counts them, where its turns would miscount them.
/// - `sharing`: those among whom its use is shared; 0 where its turns count them.
/// - `askingFor`: those whose turns it asks for; `EACH_TURN` where each of its turns is a caller's.
struct CountedCallers {
    static constexpr std::size_t EACH_TURN = 0;
    std::size_t sharing = 0;
    std::size_t askingFor = EACH_TURN;
};

/// Chooses which waiting turn goes next at one shared thing (a worker, a handshaker, the database), so none starves.
/// - A turn that carries on one under way (a handshake's next step) goes first, in order of coming.
/// - Else the least share: its address's recent use and its turns' cost (each as its caller's last took where told),
///   over its callers as counted or asked (`MOST_CALLERS`); waiting lowers it (`EARLY_AGING`, past `GRACE` `AGING`).
/// - Turns that have waited `OVERDUE` from their coming take every other turn, the longest waiting first.
/// - Within `LEVEL` of the least: fewer turns asked (per counted caller, then the lesser share), fewer held, then
///   `Order`; where the owner asks (`Lightest`), an address that has used clearly least goes first.
/// - An address's turns go in order, but where only small ones may go its first small one goes, and where bounded ones
///   (that may wait for the database's writer) may not, its first other one.
/// - Not safe across threads: its owner locks it.
class FairShare {
public:
    using Clock = std::chrono::steady_clock;
    using Ticket = std::uint64_t;
    using Seconds = std::chrono::duration<double>;
    /// The turns that an address asks for in all now, where it has more than wait here (its requests in hand, say).
    using Asking = std::function<std::size_t(const std::string&)>;
    using Callers = CountedCallers;

    /// Which of the level turns goes first.
    enum class Order {
        FIRST_COME,    ///< the first come, as waiting gains (`EARLY_AGING`, `AGING`)
        LATEST_FIRST,  ///< the latest come, waiting gaining nothing: one that comes behind a crowd that landed all at
                       ///< once waits for its own turn, not the crowd's, whose earliest take every other once overdue
    };

    /// Whether the address that has used clearly least goes first.
    enum class Lightest {
        AMONG_LEVEL,  ///< only as the shares, less what waiting gains, stand
        GOES_FIRST,   ///< where its share before what waiting gains lies below every other waiting address's by more
                     ///< than its turn is likely to take (as told, or as its turns lately took). Among a crowd of small
                     ///< calls that fill the workers, every share stands within the level and every turn has gained
                     ///< its most, so that the order of coming decided alone: a caller of a fifth of a crowd member's
                     ///< use waited as long as they did. The others still go in the order of coming, not held back
                     ///< by what they used
    };

    /// Use, and the callers counted from an address's turns, halve every so long.
    static constexpr Seconds HALF_LIFE{1.0};
    /// A turn waits so long before it gains on the others.
    static constexpr Seconds GRACE{2.0};
    /// Seconds of use that a second of waiting past the grace outweighs.
    static constexpr double AGING = 0.05;
    /// Seconds of use that a second of waiting outweighs from a turn's coming, up to `MOST_EARLY`: among a crowd of
    /// level addresses, one whose last call cost 5 ms more than theirs waits some 250 ms longer, not its whole grace.
    static constexpr double EARLY_AGING = 0.02;
    /// What waiting within the grace outweighs at most: less than a crowd's costly turn (a 4 MB block's 40 ms), so
    /// that a fresh address's small call still goes before the crowd's turns that have waited long.
    static constexpr Seconds MOST_EARLY{0.005};
    /// A turn that has waited this long takes every other turn with those like it, in the order of their waiting.
    static constexpr Seconds OVERDUE{2.5};
    /// A waiting turn counts for what its address's turns lately took, up to this: a crowd's costly calls wait.
    static constexpr Seconds MOST_TURN{0.1};
    /// Shares closer than this to the least stand level with it.
    static constexpr Seconds LEVEL{0.001};
    /// The callers of one address that count: a house's or a café's players, not a crowd's connections.
    static constexpr std::size_t MOST_CALLERS = 32;
    /// An address whose turns lately took this little asks for small calls (a record read or stored, a login), and
    /// may take what is kept for them (`next`'s `isLightOnly`): far less than a large block's 40 ms.
    static constexpr Seconds LIGHT_TURN{0.005};

    /// The owner's own `MOST_CALLERS`, `LEVEL`, `GRACE`, `AGING`, `OVERDUE`, `Order` and `Lightest`; 1 caller counts
    /// every address as one.
    explicit FairShare(std::size_t callers = MOST_CALLERS, Seconds level = LEVEL, Seconds grace = GRACE,
                       double aging = AGING, Seconds overdue = OVERDUE, Order order = Order::FIRST_COME,
                       Lightest lightest = Lightest::AMONG_LEVEL)
        : _callers(callers),
          _level(level),
          _grace(grace),
          _aging(aging),
          _overdue(overdue),
          _order(order),
          _lightest(lightest) {}

    /// A turn for `address`, waiting from `now`, whose address holds `holds` now (its connections, say); one that
    /// `carriesOn` goes before those that begin. `callers` as its owner counts them now, up to the share's own.
    /// `expected`: what its caller's last turn took (a connection's last call), where its owner knows it. An
    /// `isBounded` turn is one of those of which the owner lets only so many go at once (`next`'s `mayTakeBounded`).
    Ticket arrive(const std::string& address, Clock::time_point now, std::size_t holds = 0, bool carriesOn = false,
                  Callers callers = {}, std::optional<Seconds> expected = {}, bool isBounded = false);
    /// The owner counts the callers of `address` anew, its waiting turns' too (a house once one player is answered).
    void recount(const std::string& address, Callers callers);

    /// The turn that goes next, no longer waiting; none when none waits. Its address is charged at once with what its
    /// turns lately took, so that turns side by side count before they end. `inAll`, if given, counts the turns asked.
    /// With `isLightOnly`, of the turns likely to take at most `LIGHT_TURN` (as their callers' last did, or else their
    /// addresses' turns lately, where some have ended), and none while a turn that carries on another waits. The
    /// addresses that `isPassedOver` names wait. A waiting turn costs what its caller's last took, where told, or what
    /// its address's turns lately took; where none has ended, its first costs nothing and, where its turns count its
    /// callers, the others what any address's turns lately took. Without `mayTakeBounded`, of the turns not bounded.
    std::optional<Ticket> next(Clock::time_point now, const Asking& inAll = {}, bool isLightOnly = false,
                               const std::function<bool(const std::string&)>& isPassedOver = {},
                               bool mayTakeBounded = true);

    /// The turn has ended, having taken `used`. Every turn that `next` gave ends so.
    void end(Ticket ticket, Seconds used, Clock::time_point now);

    /// What `address` has used, as it stands at `now`.
    Seconds usedBy(const std::string& address, Clock::time_point now) const;

    std::size_t waiting() const { return _waiting; }
    /// The turns that `address` asks for now, waiting or under way.
    std::size_t asking(const std::string& address) const;

    /// `value` as it stood at `then`, halved for each `HALF_LIFE` since.
    static double halved(double value, Clock::time_point then, Clock::time_point now);

private:
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    struct Waiting {
        Ticket ticket;
        Clock::time_point came;
        /// What its caller's last turn took; below 0 where not told.
        double expected;
        bool isBounded;
    };
    struct Address {
        /// At `usedAt`.
        double used = 0;
        Clock::time_point usedAt;
        /// What its turns take, most weight on the latest.
        double turnTakes = 0;
        bool hasTaken = false;
        /// Its waiting turns, in the order of their coming.
        std::deque<Waiting> waiting;
        /// Of its waiting turns whose callers' last is told: how many, and what they cost, each up to `MOST_TURN`.
        std::size_t expectedCount = 0;
        double expectedCost = 0;
        /// The most turns that it has asked for at once, as it stands at `callersAt`, halving as its use does.
        double callers = 0;
        Clock::time_point callersAt;
        /// When its first waiting turn began to be first.
        Clock::time_point firstSince;
        int underWay = 0;
        /// As its latest turn told.
        std::size_t holds = 0;
        /// The callers that its owner counted as its turns were last weighed; 0 where they go by its turns.
        Callers counted;
        /// Its place in `_queued`, where it has turns waiting.
        std::size_t queuedAt = NONE;
    };
    using Place = std::pair<const std::string, Address>;
    struct Turn {
        Place* address;
        /// What its address was charged as the turn was given, at `chargedAt`: it halves there as the rest does.
        double charged;
        Clock::time_point chargedAt;
    };
    /// Which of an address's waiting turns `next` may give: light ones only, and bounded ones too.
    static constexpr std::size_t KINDS = 4;
    static constexpr std::size_t kindOf(bool isLightOnly, bool mayTakeBounded) {
        return (isLightOnly ? 2 : 0) + (mayTakeBounded ? 1 : 0);
    }
    /// An address that waits, with what `next` weighs of it, kept as its address changes: weighing a thousand waiting
    /// addresses for each turn reads them one after another and looks nothing up.
    struct Queued {
        Place* place;
        /// Its address's use, at `usedAt`, and its callers as they halve, at `callersAt`.
        double used;
        Clock::time_point usedAt;
        /// Its use as it would have stood at `_epoch`, had it halved since: at `now` it stands at this, halved for
        /// each `HALF_LIFE` from the epoch to then, the same for every address.
        double scaled;
        double callers;
        Clock::time_point callersAt;
        /// The callers among whom its use is shared at least: as counted, where `isCounted`, or its turns, up to the
        /// share's own.
        double leastCallers;
        bool isCounted;
        /// What its waiting turns will use: `asked`, and as many more as any address's turns lately took.
        double asked;
        double askedAsAny;
        Clock::time_point firstSince;
        /// When its first waiting turn came.
        Clock::time_point came;
        /// Its turns waiting and under way, and what it holds, as its latest turn told.
        std::size_t here;
        std::size_t holds;
        Callers counted;
        /// Of each kind, the place among its waiting turns of the first that may go (`NONE` where none may), its
        /// ticket, and what its caller's last took (below 0 where not told).
        std::array<std::size_t, KINDS> turn;
        std::array<Ticket, KINDS> ticket;
        std::array<double, KINDS> expected;
        /// In the order in which the addresses began to wait: the first of those overdue alike goes.
        std::uint64_t since;
    };

    static double usedAt(const Address& address, Clock::time_point now);
    /// The callers among whom its use is shared now, as it asks for `asking` turns.
    double callersOf(const Address& address, std::size_t asking, Clock::time_point now) const;
    static void charge(Address& address, double seconds, Clock::time_point now);

    void give(Place& place, Ticket ticket, Clock::time_point now);
    /// Of the address's waiting turns, the place of the first that may go: likely to take at most `LIGHT_TURN` where
    /// `isLightOnly`, and not bounded where it may not be; none if none may.
    static std::optional<std::size_t> firstThatMayGo(const Address& address, bool isLightOnly, bool mayTakeBounded);
    /// Weighs the address again among those that wait, once it has changed: from its first waiting turn, until its
    /// last has gone.
    void requeue(Place& place);
    /// Forgets the addresses that wait for nothing and have used next to nothing, once each `HALF_LIFE`: each turn
    /// given weighs the waiting addresses alone, not the thousands that a crowd has left.
    void forgetIdle(Clock::time_point now);

    std::size_t _callers;
    Seconds _level;
    Seconds _grace;
    double _aging;
    Seconds _overdue;
    Order _order;
    Lightest _lightest;
    /// The turn given last went as overdue.
    bool _wasOverdue = false;
    /// Turns that carry on others, in the order of their coming, with their addresses.
    std::deque<std::pair<Ticket, std::string>> _carryingOn;
    /// What any address's turns take, most weight on the latest.
    double _turnTakes = 0;
    std::unordered_map<std::string, Address> _addresses;
    /// The addresses with turns waiting, in no order.
    std::vector<Queued> _queued;
    std::uint64_t _queuings = 0;
    /// The moment from which the waiting addresses' uses are scaled.
    Clock::time_point _epoch{};
    /// What a use halves by from `then` to `now`.
    static double scaleAt(Clock::time_point now, Clock::time_point then);
    /// Scales the waiting addresses' uses from `epoch`, before they grow past what a double holds.
    void rebase(Clock::time_point epoch);
    /// Each waiting address's share as `next` weighs them, kept between its calls so that it does not allocate.
    std::vector<double> _shares;
    Clock::time_point _forgottenAt;
    std::unordered_map<Ticket, Turn> _underWay;
    Ticket _coming = 0;
    std::size_t _waiting = 0;
};

}  // namespace server
