#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

/// Keeps slow or hoarding clients from holding what the others need. A connection that is not being answered waits
/// for its client, from its opening, its last answer or the last step of its handshake; it costs a socket, a timer and
/// what it has buffered, and never a worker. An address keeps only so many connections that have waited a while, and
/// the server only so many connections and so many buffered bytes in all. Past these the room is made, in this order,
/// from:
/// - connections that have waited a while, of the address that holds the most in them, its longest waiting first;
/// - handshakes that wait for the server, of an address that has more than one waiting, the newest first, so that
///   those begun are finished rather than all begun again;
/// - where the bytes are past their bound, callers that hold a large answer (`LARGE_ANSWER_BYTES`) that their clients
///   have not read, the longest waiting first: what they hold is what makes the room needed, and a new caller's
///   connection, which holds its request alone, is not shut in their place;
/// - connections that have never been answered and wait for their clients, the longest waiting first;
/// - a lone handshake of its address that waits for the server, the newest first;
/// - callers between two of their calls, or in the middle of one, the longest waiting first.
/// A crowd that comes from many addresses thus makes room from itself, and not from a light address's players. Past the
/// bound for bytes, the room is made for a `ROOM_SHARE` of it more, as far as those before the lone handshakes go, so
/// that a crowd whose every step passes the bound is shut some at a time, from one look over all the connections,
/// rather than one look for each of its steps under the lock that they all wait for; a lone handshake or a caller goes
/// for the bound itself and for no more.
/// Safe from any thread: a member is shut from whichever thread puts the server past a bound.
class ConnectionLimits {
public:
    using Clock = std::chrono::steady_clock;

    /// A connection counts against its address, and has waited a while, once it has waited this long, so that a
    /// client that sends its next request at once keeps its connections however many it has.
    static constexpr auto COUNTED_AFTER = std::chrono::seconds(1);
    /// A connection that holds this much holds a large answer: far more than a request's head, a TLS connection's
    /// state or a player's record.
    static constexpr std::size_t LARGE_ANSWER_BYTES = 1 << 20;
    /// Past the bound for bytes, room is made for this share of it more: a 32nd, some dozens of handshakes' states.
    static constexpr std::size_t ROOM_SHARE = 32;

    struct Rules {
        int connectionsPerAddress;
        int connectionsInAll;
        /// Of requests and answers, head and body, held by all connections together.
        std::size_t bytesInAll;
    };

    /// One connection as the limits see it.
    class Member {
    public:
        explicit Member(std::string address) : _address(std::move(address)) {}
        virtual ~Member() = default;
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        const std::string& address() const { return _address; }
        /// When it began to wait.
        Clock::time_point since() const { return _since; }
        bool isShut() const { return _isShut; }

    protected:
        /// Ends the connection; it leaves the limits later, from its own handlers. Called from any thread, with the
        /// limits locked: it may let go at once of what nothing of the connection's uses, and hand the rest of the
        /// ending to the connection's own thread.
        virtual void shut() = 0;

    private:
        friend class ConnectionLimits;
        std::string _address;
        Clock::time_point _since = Clock::now();
        bool _isAnswering = false;
        bool _isServersTurn = false;
        /// It has had an answer.
        bool _isServed = false;
        std::atomic<bool> _isShut = false;
        std::size_t _bytes = 0;
    };

    explicit ConnectionLimits(Rules rules) : _rules(rules) {}

    /// A new connection, which waits from now. Those that its coming puts past a limit are shut, perhaps itself.
    void admit(Member& member);
    void leave(Member& member);

    /// Between these two its request is whole and being answered, and nothing shuts it.
    void beginAnswer(Member& member);
    /// It waits again from now.
    void endAnswer(Member& member);

    /// Between these two a step of its handshake waits for the server or is being made: it is not its client that it
    /// waits for. It waits for its client again from the end.
    void beginServersTurn(Member& member);
    void endServersTurn(Member& member);

    /// What the connection buffers now. False when it has been shut to make room.
    bool hold(Member& member, std::size_t bytes);

    /// Shuts what has come to be counted past an address's bound since its last opening or answer.
    void look();

    int connectionCount() const;
    std::size_t byteCount() const;
    /// Open connections of that address, whether waiting or being answered.
    int connectionsOf(const std::string& address) const;

private:
    void shut(Member& member);
    /// Of the members that wait for their clients, the one that has waited longest of those that `isCandidate` lets
    /// go, if any.
    template <class Predicate>
    Member* longestWaiting(const std::vector<Member*>& members, Predicate isCandidate) const;
    /// The one that goes first to make room (see above), if any; with `mustHoldBytes`, of those that hold some.
    /// `isOfTheRoom`, when given, tells whether it is of those that go for more than the bound.
    Member* nextToGo(bool mustHoldBytes, bool* isOfTheRoom = nullptr) const;
    /// Shuts those that hold bytes, in the order of `nextToGo`, until all are within the bound, and those before the
    /// lone handshakes until all are within a `ROOM_SHARE` less, or none is left to go.
    void makeRoomForBytes();
    void keepPerAddress(const std::vector<Member*>& members, Clock::time_point now);
    void keepPerAddress(const std::string& address);

    Rules _rules;
    mutable std::mutex _lock;
    std::unordered_map<std::string, std::vector<Member*>> _byAddress;
    int _count = 0;
    std::size_t _bytes = 0;
};

}  // namespace server
