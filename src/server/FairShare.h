#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

/// An address's callers as the owner of a `FairShare` counts them: those among whom its use is shared, and those for
/// whom it asks for its turns now, by which of level addresses those that ask for fewer turns for each caller go
/// first (`EACH_TURN` where each turn that it asks for is a caller's). No callers where they go by its turns.
struct CountedCallers {
    static constexpr std::size_t EACH_TURN = 0;
    std::size_t sharing = 0;
    std::size_t askingFor = EACH_TURN;
};

/// Who goes next, of callers from many addresses that wait for one thing (a worker, a handshaker, the database). An
/// address goes by what it has used of that thing lately, a use that halves every `HALF_LIFE`, together with what the
/// turns that it asks for now (waiting or under way) will take as its turns lately took, shared among its callers, as
/// among so many players behind one router, up to `MOST_CALLERS`: as many as it asks for turns now, or as it has
/// lately asked for at once, a count that halves as its use does, so that the last player of a house whose others
/// have stopped does not carry alone what they all used. So a crowd that makes costly calls waits behind callers that
/// make cheap ones, and a house of players has the share of its players. An address whose turn has waited past
/// `GRACE` gains on the others, `AGING` of use for each second more (or as its owner chooses), so that no turn waits
/// for ever. An address's turns go in the order of their coming. Of addresses that stand level (within `LEVEL` of the
/// least), the one that asks for fewer turns goes first, then the one that holds fewer of what its turns are for
/// (connections, say, where each turn is one connection's), and then the one whose turn came first: a lone caller goes
/// before a burst from addresses that have not been served yet, and before a crowd whose addresses each hold many
/// connections and open them again one at a time. Where its owner counts an address's callers itself (the players of a
/// house whose connections have gone on to make calls, say, against a crowd's connections that are shut and come
/// again), its use is shared among those, and of level addresses the one that asks for fewer turns for each of them
/// goes first (where each turn is a caller's, one for each), then the one with the lesser share, then, of shares
/// alike (addresses that have not been served yet), the one that holds less, so that a lone caller goes before the
/// addresses of a crowd that lands with it, each of which opens many, and then the first to come; and as it counts
/// them anew (a house's players once one of them has been answered), so do the turns that wait.
/// A turn that carries on one under way (the cheap last step of a handshake, say) goes before all that begin, in
/// the order of their coming, and is charged as any other: what a step of it took is not held against the step after.
/// Not safe across threads: its owner locks it.
class FairShare {
public:
    using Clock = std::chrono::steady_clock;
    using Ticket = std::uint64_t;
    using Seconds = std::chrono::duration<double>;
    /// The turns that an address asks for in all now, of this and of what comes before it (its requests in hand, say).
    using Asking = std::function<std::size_t(const std::string&)>;
    using Callers = CountedCallers;

    static constexpr Seconds HALF_LIFE{1.0};
    static constexpr Seconds GRACE{2.0};
    /// Seconds of use that a second of waiting past the grace outweighs.
    static constexpr double AGING = 0.05;
    /// A turn counts for at most this much before it is taken, so that a costly one waits no more than some seconds.
    static constexpr Seconds MOST_TURN{0.1};
    /// Shares closer than this to the least stand level with it.
    static constexpr Seconds LEVEL{0.001};
    /// The callers of one address that count: a house's or a café's players, not a crowd's connections.
    static constexpr std::size_t MOST_CALLERS = 32;

    /// An address's use is shared among at most `callers` of its turns: 1 where each turn is a new connection's, so
    /// that a crowd that opens them again and again counts as one.
    /// Shares closer than `level` to the least stand level with it. A turn that has waited past `grace` gains `aging`
    /// seconds of use for each second more.
    explicit FairShare(std::size_t callers = MOST_CALLERS, Seconds level = LEVEL, Seconds grace = GRACE,
                       double aging = AGING)
        : _callers(callers), _level(level), _grace(grace), _aging(aging) {}

    /// A turn for `address`, which waits from `now`, and which holds `holds` (its connections, say) as it stands now;
    /// one that `carriesOn` goes before those that begin. `callers`, when given, are the callers of the address that
    /// its owner counts now (at most those that the share was made with); otherwise they go by its turns.
    Ticket arrive(const std::string& address, Clock::time_point now, std::size_t holds = 0, bool carriesOn = false,
                  Callers callers = {});
    /// The owner counts the callers of `address` anew, for the turns that it has waiting (a house whose players' turns
    /// came before any of them was answered, once one has been).
    void recount(const std::string& address, Callers callers);

    /// The turn that goes next, no longer waiting; none when none waits. Its address is charged at once with what its
    /// turns have lately taken, so that turns taken side by side count before they end. `inAll`, when given, tells the
    /// turns that each waiting address asks for in all, where it asks for more than those that wait here and are under
    /// way: of addresses that stand level, the one that asks for fewer in all goes first.
    std::optional<Ticket> next(Clock::time_point now, const Asking& inAll = {});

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
    struct Address {
        /// At `usedAt`.
        double used = 0;
        Clock::time_point usedAt;
        /// What its turns take, most weight on the latest.
        double turnTakes = 0;
        bool hasTaken = false;
        std::deque<Ticket> waiting;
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
    };
    struct Turn {
        const std::string* address;
        double charged;
    };

    static double usedAt(const Address& address, Clock::time_point now);
    /// The callers among whom its use is shared now, as it asks for `asking` turns.
    double callersOf(const Address& address, std::size_t asking, Clock::time_point now) const;
    static void charge(Address& address, double seconds, Clock::time_point now);

    void give(Address& address, const std::string& name, Ticket ticket, Clock::time_point now);

    std::size_t _callers;
    Seconds _level;
    Seconds _grace;
    double _aging;
    /// An address that waits, as `next` weighs it.
    struct Standing {
        std::pair<const std::string, Address>* place;
        double share;
        std::size_t asking;
        double callers;
    };
    /// Kept between the calls of `next`, so that it does not allocate each time.
    std::vector<Standing> _standing;
    /// Turns that carry on others, in the order of their coming, with their addresses.
    std::deque<std::pair<Ticket, std::string>> _carryingOn;
    /// What any address's turns take, most weight on the latest.
    double _turnTakes = 0;
    std::unordered_map<std::string, Address> _addresses;
    std::unordered_map<Ticket, Turn> _underWay;
    Ticket _coming = 0;
    std::size_t _waiting = 0;
};

}  // namespace server
