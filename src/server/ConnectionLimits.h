#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

/// Keeps slow or hoarding clients from holding what the others need, cutting a connection only to make room.
/// - Room is made past `connectionsInAll` or `bytesInAll` alone, and never from a connection being answered.
/// - A connection waits from its opening, last answer or handshake step, or its next request's first bytes (once in
///   its socket); each second's worth at `FLOOR` of its request or answer that goes moves that on, up to now.
/// - Room is made from the first `Rank` that has a connection to give, in each the longest waiting first; past
///   `bytesInAll`, the ranks before `CLIENTS_STEP` go for a `ROOM_SHARE` more, the others for the bound alone.
/// - Past `connectionsInAll`, a newcomer whose address's idle keep-alives were just cut goes itself (`isRefusedFor`).
/// - Past `bytesInAll`, an address's lone connection not yet answered is a slow phone's, and goes late (`Rank`).
/// - A worker's count never waits for the limits' lock, nor makes room itself (`count`); safe from any thread.
class ConnectionLimits {
    struct Address;

public:
    using Clock = std::chrono::steady_clock;

    /// The order in which connections go to make room, first to last. "Waited a while" is `COUNTED_AFTER`.
    enum class Rank {
        HOARDER,         ///< waited a while, never answered, asking or on a large answer; the address with most first
        HANDSHAKE,       ///< the newest handshake of a crowd: more than `PHONES_HANDSHAKES` of an address that was
                         ///< never answered
        UNSERVED,        ///< never answered; the address that holds the most in them first
        LARGE_ANSWER,    ///< past `bytesInAll` only: a large answer that its client reads; it goes before the two
                         ///< ranks above when they hold too little to make the room
        PLAYER,          ///< waited a while between calls, or past `connectionsInAll` just answered, of an address
                         ///< whose many connections have each brought one call; the address whose connections have
                         ///< each brought the fewest calls first (keep-alives left idle before players who come back),
                         ///< then the one that holds the most in them
        CLIENTS_STEP,    ///< past `bytesInAll` only: a handshake on its client's step, its address's one never answered
        LONE_HANDSHAKE,  ///< the newest handshake of any other address that waits for the server
        CALLER,          ///< a first request on its way, a newcomer past `connectionsInAll`, a call under way; past
                         ///< `bytesInAll`, a request on its way that is its address's one connection never answered
        STAYS,           ///< being answered; past `bytesInAll`, one that holds nothing
    };

    /// The handshakes that a phone begins at once, which are a phone's and not a crowd's: the game opens two
    /// connections as it starts, for its record and its login.
    static constexpr std::size_t PHONES_HANDSHAKES = 2;
    /// A connection has waited a while once it has waited this long. Those go first, so that a client that asks again
    /// soon after its answer, or that is sending a request, goes after those that hoard.
    static constexpr auto COUNTED_AFTER = std::chrono::seconds(1);
    /// Bytes a second: a body or an answer that goes at least this fast, as a phone's on the poorest link does, is
    /// not waiting for its client, nor ever cut for time.
    static constexpr std::size_t MOVING = 4 << 10;
    /// Bytes a second that a transfer is counted against, an eighth under `MOVING` (3,584): a phone that its link
    /// carries at what its owner calls 4 kB/s, a few bytes under, never falls behind, while a trickle far below it
    /// falls behind as fast as before.
    static constexpr std::size_t FLOOR = MOVING - MOVING / 8;
    /// A first request on its way has this long for its next bytes, and past the connections' bound a new connection
    /// for its request or its handshake's step: newcomers get in by cutting players between calls, not one another.
    static constexpr auto NEWCOMER_GRACE = std::chrono::milliseconds(250);
    /// A connection that holds this much holds a large answer: far more than a request's head, a TLS connection's
    /// state or a player's record.
    static constexpr std::size_t LARGE_ANSWER_BYTES = 1 << 20;
    /// A crowd's newcomer refused past the connections' bound after a look over every connection is refused as that
    /// look found for this long, while its address holds no more: each look passes over every connection under the
    /// limits' lock, and a refused crowd comes back some thousands of times a second.
    static constexpr auto REFUSED_AS_LOOKED = std::chrono::milliseconds(100);
    /// Past the bound for bytes, room is made for this share of it more: a 32nd, some dozens of handshakes' states.
    static constexpr std::size_t ROOM_SHARE = 32;
    /// Of the bound for bytes, what answers kept in memory may come to with all the rest: half, the other half being
    /// the answers that the workers make (`ANSWER_SHARE`).
    static constexpr std::size_t ROOM_TO_KEEP = 2;

    struct Rules {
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
        /// When it began to wait, before its request's first bytes: from its opening, its last answer or the last step
        /// of its handshake.
        Clock::time_point since() const { return _since; }
        bool isShut() const { return _isShut; }

    protected:
        /// Ends the connection; it leaves the limits later, from its own handlers. Called from any thread, with the
        /// limits locked: it may let go at once of what nothing of the connection's uses, and hand the rest of the
        /// ending to the connection's own thread.
        virtual void shut() = 0;
        /// Bytes of its next request wait in its socket, unread, while nothing of that request has been read. Called
        /// from any thread, with the limits locked.
        virtual bool hasArrived() const { return false; }
        /// Bytes of its request's body that have reached its socket, read or not (a TLS record not yet whole, say);
        /// 0 before the body. Called from any thread, with the limits locked.
        virtual std::uint64_t bodyBytesReceived() const { return 0; }
        /// Bytes of its last answer that its client's system has acknowledged, since the answer began to go, until
        /// its next request; 0 before. Called from any thread, with the limits locked.
        virtual std::uint64_t answerBytesAcknowledged() const { return 0; }

    private:
        friend class ConnectionLimits;
        std::string _address;
        /// Its address's entry, from its admission.
        Address* _of = nullptr;
        Clock::time_point _since = Clock::now();
        bool _isAnswering = false;
        /// Being answered, with an answer that `keepsInMemory` let wait in memory.
        bool _isKeeping = false;
        bool _isServersTurn = false;
        /// Its handshake waits for its client's next step.
        bool _isClientsStep = false;
        /// It has had an answer.
        bool _isServed = false;
        /// Its next request's first bytes have come.
        bool _isAsking = false;
        /// When it began to wait, as the order of going counts it.
        Clock::time_point _waitsFrom = _since;
        std::atomic<bool> _isShut = false;
        std::size_t _bytes = 0;
        /// Of `bodyBytesReceived`, at the last look.
        std::uint64_t _received = 0;
        /// Of `answerBytesAcknowledged`, at the last look.
        std::uint64_t _acknowledged = 0;
        /// What a worker counted while another thread had the limits locked; `NONE_PENDING` when there is none.
        std::atomic<std::size_t> _pending = NONE_PENDING;
    };

    explicit ConnectionLimits(Rules rules) : _rules(rules) {}

    /// A new connection, which waits from now. Those that its coming puts past a limit are shut, perhaps itself.
    void admit(Member& member);
    void leave(Member& member);

    /// The first bytes of its next request have come: it waits for the rest from now.
    void beginRequest(Member& member);
    /// Between these two its request is whole and being answered, and nothing shuts it.
    void beginAnswer(Member& member);
    /// It waits again from now.
    void endAnswer(Member& member);

    /// Between these two a step of its handshake waits for the server or is being made: it is not its client that it
    /// waits for. It waits for its client again from the end, for the handshake's next step while `isHandshakeOn`.
    void beginServersTurn(Member& member);
    void endServersTurn(Member& member, bool isHandshakeOn);

    /// What the connection buffers now, `moved` bytes of its request or answer having gone since the last call. False
    /// when it has been shut to make room.
    bool hold(Member& member, std::size_t bytes, std::size_t moved = 0);

    /// What a connection being answered holds now, as its worker tells it: the worker goes on at once. Where another
    /// thread has the limits locked (making room among thousands, say), the count waits with the connection for the
    /// next thread that takes them. True when `makeRoom` is wanted, on a thread that may wait: the count has passed
    /// the bound for bytes, or it waits.
    bool count(Member& member, std::size_t bytes);
    /// Takes the counts that wait, and makes room where they have passed the bound for bytes.
    void makeRoom();

    /// Whether `member`, holding `bytes`, would leave what all connections but the answers being made hold within a
    /// `ROOM_TO_KEEP` of the bound for bytes: a large answer that the spool has no room for waits in memory only then,
    /// for one past it would be cut as its reader takes it, to make room for the next answers. When it does, it holds
    /// them from now, and counts for the others as they ask the same, though it is still being answered.
    bool keepsInMemory(Member& member, std::size_t bytes);

    /// `waitsFrom` moved on by a second for each `FLOOR` of `moved` bytes, up to `now`: how a request or an answer
    /// that goes keeps its connection from waiting, here and in its deadline.
    static Clock::time_point movedOn(Clock::time_point waitsFrom, std::size_t moved, Clock::time_point now);

    int connectionCount() const;
    /// The connections open from `address`.
    std::size_t connectionsOf(const std::string& address) const;
    /// What all hold, the workers' counts that wait among it.
    std::size_t byteCount();

private:
    static constexpr std::size_t NONE_PENDING = SIZE_MAX;

    /// An address's connections, and of those it has held since it began to hold one, how many were answered and how
    /// often: how often each came back.
    struct Address {
        std::vector<Member*> members;
        std::uint64_t served = 0, answers = 0;

        /// Whether its connections that were answered have each brought fewer calls than `other`'s, on the average.
        bool isLessUsed(const Address& other) const { return answers * other.served < other.answers * served; }
        /// Whether its many connections have each brought one call: a crowd's keep-alives left idle once answered,
        /// however often they are opened again, and no house of players who come back.
        bool isLeftIdle() const { return served > 1 && answers <= served; }

        /// When one of its connections last went to make room for a newcomer past the bound for connections, or its
        /// newcomer was refused there.
        Clock::time_point cutForRoom{};
        /// When a look over all last refused its newcomer, and the connections it held then.
        Clock::time_point refusedAfterLook{};
        std::size_t heldWhenRefused = 0;
    };

    void shut(Member& member);
    /// Past the bound for connections, whether `newcomer` goes itself, before its handshake or its call, rather than
    /// `next` of another address: its own address's keep-alives left idle were cut within `COUNTED_AFTER`, and with it
    /// they would be as many as those of `next`'s. A crowd that opens each cut connection again at once is then refused
    /// at once, rather than churn among its own at a call and a handshake each, which the others' calls wait behind.
    static bool isRefusedFor(const Member& newcomer, const Member& next, Clock::time_point now);
    /// With the lock: `member` holds `bytes` from now. True when that passes the bound for bytes.
    bool set(Member& member, std::size_t bytes);
    /// With the lock: takes what the workers counted meanwhile. True when that passes the bound for bytes.
    bool takePending();
    static Clock::time_point waitsFrom(const Member& member) { return member._waitsFrom; }
    static void ask(Member& member, Clock::time_point now);
    /// Its rank as it stands at `now`, a handshake's as a crowd's; with `isForBytes`, past the bound for bytes.
    static Rank rankOf(const Member& member, Clock::time_point now, bool isForBytes);
    /// The rank past the bound for bytes of one `UNSERVED`, when it is its address's one connection never answered.
    static Rank rankAlone(const Member& member);
    /// Of an address's connections, those never answered.
    static std::size_t neverAnswered(const std::vector<Member*>& members);
    /// Whether bytes of its next request wait in its socket, or bytes of its body have reached it or of its answer its
    /// client since the last look, found now: then it waits from then as they move it on, and is passed over. An
    /// answer's writes come seldom to a slow reader, once its socket's buffer has half emptied, so what its client
    /// acknowledged tells.
    static bool hasAsked(Member& member, Clock::time_point now);
    /// The one that goes first to make room (see above), if any; with `isForBytes`, of those that hold some.
    /// `isOfTheRoom`, when given, tells whether it is of those that go for more than the bound.
    Member* nextToGo(bool isForBytes, bool* isOfTheRoom = nullptr);
    /// The same, as the members stand, without looking into their sockets.
    Member* firstToGo(bool isForBytes, bool* isOfTheRoom) const;
    /// Whether a crowd's handshakes and those never answered, holding `newcomersHeld`, go before the large answers:
    /// when they hold at least the room that a look past the bound for bytes makes.
    bool areNewcomersFirst(std::size_t newcomersHeld) const;
    /// Shuts those that hold bytes, in the order of `nextToGo`, until all are within the bound, and those before the
    /// lone handshakes until all are within a `ROOM_SHARE` less, or none is left to go.
    void makeRoomForBytes();

    Rules _rules;
    mutable std::mutex _lock;
    /// Held only to add to or take `_pendingMembers`, never while anything else is done.
    std::mutex _pendingLock;
    std::vector<Member*> _pendingMembers;
    std::atomic<bool> _hasPending = false;
    std::unordered_map<std::string, Address> _byAddress;
    int _count = 0;
    std::size_t _bytes = 0;
};

}  // namespace server
