#include "server/ConnectionLimits.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace server {

void ConnectionLimits::admit(Member& member) {
    const std::scoped_lock locked(_lock);
    Address& address = _byAddress[member._address];
    address.members.push_back(&member);
    member._of = &address;
    ++_count;
    if (_count > _rules.connectionsInAll) {
        const Clock::time_point now = Clock::now();
        if (now - address.refusedAfterLook < REFUSED_AS_LOOKED && address.members.size() <= address.heldWhenRefused) {
            address.cutForRoom = now;
            shut(member);
            return;
        }
        Member* next = nextToGo(false);
        // The newcomer goes when every other is being answered, or when its crowd would only churn among its own.
        const bool isRefused = next && isRefusedFor(member, *next, now);
        if (isRefused) {
            address.refusedAfterLook = now;
            address.heldWhenRefused = address.members.size();
        }
        Member& goes = next && !isRefused ? *next : member;
        goes._of->cutForRoom = now;
        shut(goes);
    }
}

bool ConnectionLimits::isRefusedFor(const Member& newcomer, const Member& next, Clock::time_point now) {
    const Address &own = *newcomer._of, &other = *next._of;
    // A player who comes back to an address whose connections have gone is let in: its own went long ago, or its
    // address holds fewer left idle than the one that goes, as an office whose phones open one for each call does.
    if (&own == &other || !own.isLeftIdle() || !other.isLeftIdle() || now - own.cutForRoom >= COUNTED_AFTER ||
        rankOf(next, now, false) != Rank::PLAYER)
        return false;
    const auto leftIdle = [now](const Address& address) {
        return std::ranges::count_if(
            address.members, [now](const Member* member) { return rankOf(*member, now, false) == Rank::PLAYER; });
    };
    return leftIdle(own) + 1 >= leftIdle(other);
}

void ConnectionLimits::leave(Member& member) {
    const std::scoped_lock locked(_lock);
    // Its own count may wait among them, which must not outlive it.
    takePending();
    if (!member._isShut) {
        --_count;
        _bytes -= member._bytes;
    }
    const auto place = _byAddress.find(member._address);
    if (place == _byAddress.end()) return;
    std::erase(place->second.members, &member);
    if (place->second.members.empty()) _byAddress.erase(place);
}

void ConnectionLimits::beginRequest(Member& member) {
    const std::scoped_lock locked(_lock);
    if (!member._isAsking) ask(member, Clock::now());
}

void ConnectionLimits::beginAnswer(Member& member) {
    const std::scoped_lock locked(_lock);
    member._isAnswering = true;
}

void ConnectionLimits::endAnswer(Member& member) {
    const std::scoped_lock locked(_lock);
    member._isAnswering = false;
    member._isKeeping = false;
    member._isAsking = false;
    if (!std::exchange(member._isServed, true)) ++member._of->served;
    ++member._of->answers;
    member._acknowledged = 0;
    member._since = member._waitsFrom = Clock::now();
}

void ConnectionLimits::beginServersTurn(Member& member) {
    const std::scoped_lock locked(_lock);
    member._isServersTurn = true;
}

void ConnectionLimits::endServersTurn(Member& member, bool isHandshakeOn) {
    const std::scoped_lock locked(_lock);
    member._isServersTurn = false;
    member._isClientsStep = isHandshakeOn;
    member._since = member._waitsFrom = Clock::now();
}

bool ConnectionLimits::hold(Member& member, std::size_t bytes, std::size_t moved) {
    const std::scoped_lock locked(_lock);
    const bool isPast = takePending();
    if (member._isShut) {
        if (isPast) makeRoomForBytes();
        return false;
    }
    if (moved > 0 && !member._isAnswering) member._waitsFrom = movedOn(member._waitsFrom, moved, Clock::now());
    if (set(member, bytes) || isPast) makeRoomForBytes();
    return !member._isShut;
}

bool ConnectionLimits::count(Member& member, std::size_t bytes) {
    std::unique_lock locked(_lock, std::try_to_lock);
    if (!locked) {
        if (member._pending.exchange(bytes) == NONE_PENDING) {
            const std::scoped_lock adding(_pendingLock);
            _pendingMembers.push_back(&member);
        }
        _hasPending = true;
        return true;
    }
    const bool isPast = takePending();
    if (member._isShut) return isPast;
    return set(member, bytes) || isPast;
}

void ConnectionLimits::makeRoom() {
    const std::scoped_lock locked(_lock);
    takePending();
    if (_bytes > _rules.bytesInAll) makeRoomForBytes();
}

bool ConnectionLimits::set(Member& member, std::size_t bytes) {
    _bytes = _bytes - member._bytes + bytes;
    member._bytes = bytes;
    return _bytes > _rules.bytesInAll;
}

bool ConnectionLimits::takePending() {
    if (_hasPending.exchange(false)) {
        std::vector<Member*> pending;
        {
            const std::scoped_lock taking(_pendingLock);
            pending.swap(_pendingMembers);
        }
        for (Member* member : pending) {
            const std::size_t bytes = member->_pending.exchange(NONE_PENDING);
            if (bytes != NONE_PENDING && !member->_isShut) set(*member, bytes);
        }
    }
    return _bytes > _rules.bytesInAll;
}

bool ConnectionLimits::keepsInMemory(Member& member, std::size_t bytes) {
    const std::scoped_lock locked(_lock);
    takePending();
    if (member._isShut) return false;
    // The answers being made have the other half, and count as the largest until they are made; those already kept
    // count as what they are.
    std::size_t beingMade = 0;
    for (const auto& [name, address] : _byAddress) {
        for (const Member* other : address.members) {
            if (other != &member && other->_isAnswering && !other->_isKeeping && !other->_isShut)
                beingMade += other->_bytes;
        }
    }
    if (_bytes - member._bytes - beingMade + bytes > _rules.bytesInAll / ROOM_TO_KEEP) return false;
    _bytes = _bytes - member._bytes + bytes;
    member._bytes = bytes;
    member._isKeeping = true;
    return true;
}

ConnectionLimits::Clock::time_point ConnectionLimits::movedOn(Clock::time_point waitsFrom, std::size_t moved,
                                                              Clock::time_point now) {
    const auto paced =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(static_cast<double>(moved) / FLOOR));
    return std::min(now, waitsFrom + paced);
}

void ConnectionLimits::ask(Member& member, Clock::time_point now) {
    member._isAsking = true;
    member._waitsFrom = now;
    member._received = 0;
}

ConnectionLimits::Rank ConnectionLimits::rankOf(const Member& member, Clock::time_point now, bool isForBytes) {
    if (member._isShut || member._isAnswering || (isForBytes && member._bytes == 0)) return Rank::STAYS;
    const auto waited = now - waitsFrom(member);
    // A first request on its way goes with the callers, and so, past the connections' bound, does a newcomer, whether
    // it waits for its request or for its handshake's step. Past the bound for bytes, a first request is a caller's
    // for its first second only: an upload under way of one never answered is a crowd's as much as a player's, unless
    // it is its address's one (`rankAlone`).
    const bool isNewRequest = member._isAsking && now - member._since < COUNTED_AFTER;
    if (!member._isServed && waited < NEWCOMER_GRACE && (isNewRequest || !isForBytes)) return Rank::CALLER;
    if (member._isServersTurn) return Rank::HANDSHAKE;
    const bool isLargeAnswer = member._isServed && !member._isAsking && member._bytes >= LARGE_ANSWER_BYTES;
    if (waited >= COUNTED_AFTER)
        return !member._isServed || member._isAsking || isLargeAnswer ? Rank::HOARDER : Rank::PLAYER;
    if (!member._isServed) return Rank::UNSERVED;
    if (isForBytes && isLargeAnswer) return Rank::LARGE_ANSWER;
    // Just after its call a connection is a caller's, who may soon call again; but past the bound for connections, not
    // one of an address whose many connections have each brought one call, as a crowd's keep-alives left idle: opened
    // again as soon as they are cut, and answered, they would all stay within the second, and the players who come
    // back would go in their place.
    return !isForBytes && member._of->isLeftIdle() && !member._isAsking ? Rank::PLAYER : Rank::CALLER;
}

ConnectionLimits::Rank ConnectionLimits::rankAlone(const Member& member) {
    // A phone's link carries the server's step and brings its client's slowly, and its call on a new connection is a
    // call as much as one on a connection kept: neither is a crowd's newcomer, whatever its TLS record holds.
    if (member._isAsking) return Rank::CALLER;
    return member._isClientsStep ? Rank::CLIENTS_STEP : Rank::UNSERVED;
}

std::size_t ConnectionLimits::neverAnswered(const std::vector<Member*>& members) {
    return static_cast<std::size_t>(
        std::ranges::count_if(members, [](const Member* member) { return !member->_isServed && !member->_isShut; }));
}

void ConnectionLimits::makeRoomForBytes() {
    // Room is made for more than the bound itself asks, where it can be, so that a crowd whose steps each pass it
    // is shut some at a time, from one look over every connection, rather than one look for each step.
    const std::size_t within = _rules.bytesInAll - _rules.bytesInAll / ROOM_SHARE;
    // Mostly one is enough for the bound: a connection's state or request has grown.
    bool isOfTheRoom = false;
    Member* first = nextToGo(true, &isOfTheRoom);
    // An answer that has been made is sent all the same: there are at most as many as workers.
    if (!first) return;
    shut(*first);
    if (_bytes <= (isOfTheRoom ? within : _rules.bytesInAll)) return;

    // An answer being made counts as the largest, and past the bound it makes room for many: they are taken in the
    // same order from one look over them all, rather than one look for each, under the lock that every connection
    // waits for.
    const Clock::time_point now = Clock::now();
    /// An address's hoarders or players who have waited a while, the longest waiting first, and what they hold that
    /// has not gone; of players, their address too.
    struct Waiting {
        std::vector<Member*> members;
        std::size_t held = 0, gone = 0;
        const Address* of = nullptr;

        Member* longest() const { return gone < members.size() ? members[gone] : nullptr; }
        bool isBefore(const Waiting& other) const {
            if (!other.longest()) return true;
            if (of && of->isLessUsed(*other.of)) return true;
            if (of && other.of->isLessUsed(*of)) return false;
            return held > other.held || (held == other.held && waitsFrom(*longest()) < waitsFrom(*other.longest()));
        }
        Member* take() {
            Member* next = members[gone++];
            held -= next->_bytes;
            return next;
        }
    };
    struct Waiters {
        Waiting hoarders, players;
        /// Handshakes that wait for the server, the newest first.
        std::vector<Member*> handshakes;
        std::size_t handshakesGone = 0;
        /// One of its connections has been answered.
        bool isServed = false;

        std::size_t handshakesLeft() const { return handshakes.size() - handshakesGone; }
        Member* newestHandshake() const { return handshakesLeft() > 0 ? handshakes[handshakesGone] : nullptr; }
    };
    std::vector<Waiters> addresses;
    std::vector<Member*> largeAnswers, unserved, clientsSteps, callers;
    /// Those never answered, with what their address holds in them: of the address that holds the most, first.
    std::vector<std::pair<Member*, std::size_t>> unservedOf;
    std::size_t newcomersHeld = 0;
    for (const auto& [name, of] : _byAddress) {
        const std::vector<Member*>& members = of.members;
        Waiters address;
        address.players.of = &of;
        const std::size_t unservedFrom = unservedOf.size();
        std::size_t unservedHeld = 0;
        for (Member* member : members) {
            address.isServed = address.isServed || member->_isServed;
            switch (rankOf(*member, now, true)) {
                case Rank::HOARDER:
                    address.hoarders.members.push_back(member);
                    address.hoarders.held += member->_bytes;
                    break;
                case Rank::PLAYER:
                    address.players.members.push_back(member);
                    address.players.held += member->_bytes;
                    break;
                case Rank::HANDSHAKE:
                case Rank::LONE_HANDSHAKE: address.handshakes.push_back(member); break;
                case Rank::LARGE_ANSWER: largeAnswers.push_back(member); break;
                case Rank::UNSERVED:
                    unservedOf.emplace_back(member, 0);
                    unservedHeld += member->_bytes;
                    break;
                case Rank::CALLER: callers.push_back(member); break;
                case Rank::CLIENTS_STEP:  // from `rankAlone` below
                case Rank::STAYS: break;
            }
        }
        if (unservedOf.size() - unservedFrom == 1 && neverAnswered(members) == 1) {
            Member* alone = unservedOf.back().first;
            const Rank rank = rankAlone(*alone);
            if (rank != Rank::UNSERVED) {
                (rank == Rank::CALLER ? callers : clientsSteps).push_back(alone);
                unservedOf.pop_back();
                unservedHeld = 0;
            }
        }
        for (auto& each : unservedOf | std::views::drop(unservedFrom)) each.second = unservedHeld;
        newcomersHeld += unservedHeld;
        if (address.handshakes.size() > PHONES_HANDSHAKES && !address.isServed) {
            for (const Member* handshake : address.handshakes) newcomersHeld += handshake->_bytes;
        }
        if (address.hoarders.members.empty() && address.players.members.empty() && address.handshakes.empty()) continue;
        for (Waiting* waiting : {&address.hoarders, &address.players})
            std::ranges::sort(waiting->members, {}, [](const Member* member) { return waitsFrom(*member); });
        std::ranges::sort(address.handshakes, std::ranges::greater(), &Member::_since);
        addresses.push_back(std::move(address));
    }
    for (auto* longestFirst : {&largeAnswers, &clientsSteps, &callers})
        std::ranges::sort(*longestFirst, {}, [](const Member* member) { return waitsFrom(*member); });
    std::ranges::sort(unservedOf, [](const auto& one, const auto& other) {
        return one.second != other.second ? one.second > other.second : waitsFrom(*one.first) < waitsFrom(*other.first);
    });
    for (const auto& each : unservedOf) unserved.push_back(each.first);
    std::size_t largeAnswersGone = 0, unservedGone = 0, clientsStepsGone = 0, callersGone = 0;
    const bool newcomersFirst = areNewcomersFirst(newcomersHeld);
    const auto firstOf = [](const std::vector<Member*>& members, std::size_t& gone) -> Member* {
        return gone < members.size() ? members[gone++] : nullptr;
    };

    while (_bytes > within) {
        Waiting *hoarders = nullptr, *players = nullptr;
        Waiters *crowdsHandshake = nullptr, *loneHandshake = nullptr;
        for (Waiters& address : addresses) {
            if (address.hoarders.longest() && (!hoarders || address.hoarders.isBefore(*hoarders)))
                hoarders = &address.hoarders;
            if (address.players.longest() && (!players || address.players.isBefore(*players)))
                players = &address.players;
            if (Member* newest = address.newestHandshake()) {
                Waiters*& of =
                    address.handshakesLeft() > PHONES_HANDSHAKES && !address.isServed ? crowdsHandshake : loneHandshake;
                if (!of || of->newestHandshake()->_since < newest->_since) of = &address;
            }
        }
        // Large answers go before the newcomers when those could not make the room.
        Member* next = hoarders ? hoarders->take() : nullptr;
        if (!next && !newcomersFirst) next = firstOf(largeAnswers, largeAnswersGone);
        if (!next && crowdsHandshake) {
            next = crowdsHandshake->newestHandshake();
            ++crowdsHandshake->handshakesGone;
        }
        if (!next) next = firstOf(unserved, unservedGone);
        if (!next) next = firstOf(largeAnswers, largeAnswersGone);
        if (!next && players) next = players->take();
        if (!next) {
            // A lone caller's handshake, or a caller, goes for the bound itself and for no more.
            if (_bytes <= _rules.bytesInAll) return;
            next = firstOf(clientsSteps, clientsStepsGone);
            if (!next && loneHandshake) {
                next = loneHandshake->newestHandshake();
                ++loneHandshake->handshakesGone;
            }
            if (!next && !(next = firstOf(callers, callersGone))) return;
        }
        // Its request has come since the look above: it goes after the others, as one in the middle of a call.
        if (hasAsked(*next, now)) {
            (next->_isServed ? callers : unserved).push_back(next);
            continue;
        }
        shut(*next);
    }
}

bool ConnectionLimits::areNewcomersFirst(std::size_t newcomersHeld) const {
    const std::size_t within = _rules.bytesInAll - _rules.bytesInAll / ROOM_SHARE;
    return newcomersHeld >= (_bytes > within ? _bytes - within : 0);
}

void ConnectionLimits::shut(Member& member) {
    if (member._isShut) return;
    member._isShut = true;
    --_count;
    _bytes -= member._bytes;
    member._bytes = 0;
    member.shut();
}

bool ConnectionLimits::hasAsked(Member& member, Clock::time_point now) {
    if (member._isServersTurn) return false;
    if (member._isAsking) {
        // A body over TLS reaches the connection a record at a time, 16 kB, which takes 4 s to come at 4 kB/s.
        const std::uint64_t received = member.bodyBytesReceived();
        if (received <= member._received) return false;
        const auto moved = static_cast<std::size_t>(received - std::exchange(member._received, received));
        member._waitsFrom = movedOn(member._waitsFrom, moved, now);
        return now - member._waitsFrom < COUNTED_AFTER;
    }
    if (const std::uint64_t acknowledged = member.answerBytesAcknowledged(); acknowledged > member._acknowledged) {
        const auto moved = static_cast<std::size_t>(acknowledged - std::exchange(member._acknowledged, acknowledged));
        member._waitsFrom = movedOn(member._waitsFrom, moved, now);
        return now - member._waitsFrom < COUNTED_AFTER;
    }
    if (!member.hasArrived()) return false;
    ask(member, now);
    return true;
}

ConnectionLimits::Member* ConnectionLimits::nextToGo(bool isForBytes, bool* isOfTheRoom) {
    // Each look into a socket that finds a request makes one more caller in the middle of a call, so this ends.
    const Clock::time_point now = Clock::now();
    for (;;) {
        Member* next = firstToGo(isForBytes, isOfTheRoom);
        if (!next || !hasAsked(*next, now)) return next;
    }
}

ConnectionLimits::Member* ConnectionLimits::firstToGo(bool isForBytes, bool* isOfTheRoom) const {
    const Clock::time_point now = Clock::now();
    // Of hoarders, of those never answered and of players who have waited a while, the longest waiting of the address
    // that holds the most of them: bytes, or connections when it is connections that are past the bound. Of players
    // past that bound, first the address that holds the most that have waited a while: a house whose players were each
    // just answered their first call, their logins, is no crowd's keep-alives left idle.
    struct Waiting {
        Member* longest = nullptr;
        std::size_t held = 0;
        /// Of players past the bound for connections, those that have waited a while.
        std::size_t heldAWhile = 0;
        /// Of players, their address.
        const Address* of = nullptr;

        bool isBefore(const Waiting& other) const {
            if (!other.longest) return true;
            if (of && of->isLessUsed(*other.of)) return true;
            if (of && other.of->isLessUsed(*of)) return false;
            if (heldAWhile != other.heldAWhile) return heldAWhile > other.heldAWhile;
            return held > other.held || (held == other.held && waitsFrom(*longest) < waitsFrom(*other.longest));
        }
    };
    Waiting hoarder, unserved, player;
    // Of handshakes that wait for the server, the newest of a crowd and the newest of the others.
    Member *crowdsHandshake = nullptr, *loneHandshake = nullptr;
    Member *largeAnswer = nullptr, *clientsStep = nullptr, *caller = nullptr;
    std::size_t newcomersHeld = 0;
    const auto isLonger = [](const Member* member, const Member* than) {
        return !than || waitsFrom(*member) < waitsFrom(*than);
    };
    for (const auto& [name, address] : _byAddress) {
        const std::vector<Member*>& members = address.members;
        Waiting hoarders, unanswered, players{.of = &address};
        Member* newestHandshake = nullptr;
        std::size_t handshakes = 0, handshakesHeld = 0;
        bool isServed = false;
        for (Member* member : members) {
            isServed = isServed || member->_isServed;
            const Rank rank = rankOf(*member, now, isForBytes);
            if (rank == Rank::HANDSHAKE) handshakesHeld += member->_bytes;
            Waiting* waiting = rank == Rank::HOARDER    ? &hoarders
                               : rank == Rank::UNSERVED ? &unanswered
                               : rank == Rank::PLAYER   ? &players
                                                        : nullptr;
            if (waiting) {
                waiting->held += isForBytes ? member->_bytes : 1;
                if (waiting == &players && !isForBytes && now - waitsFrom(*member) >= COUNTED_AFTER)
                    ++waiting->heldAWhile;
                if (isLonger(member, waiting->longest)) waiting->longest = member;
                continue;
            }
            Member** first = nullptr;
            switch (rank) {
                case Rank::HANDSHAKE:
                    ++handshakes;
                    if (!newestHandshake || newestHandshake->_since < member->_since) newestHandshake = member;
                    break;
                case Rank::LARGE_ANSWER: first = &largeAnswer; break;
                case Rank::CALLER: first = &caller; break;
                default: break;
            }
            if (first && isLonger(member, *first)) *first = member;
        }
        if (isForBytes && unanswered.longest && neverAnswered(members) == 1) {
            const Rank rank = rankAlone(*unanswered.longest);
            if (Member** first = rank == Rank::CALLER ? &caller : rank == Rank::CLIENTS_STEP ? &clientsStep : nullptr) {
                if (isLonger(unanswered.longest, *first)) *first = unanswered.longest;
                unanswered = {};
            }
        }
        for (auto [of, most] :
             {std::pair{&hoarders, &hoarder}, std::pair{&unanswered, &unserved}, std::pair{&players, &player}}) {
            if (of->longest && of->isBefore(*most)) *most = *of;
        }
        const bool isCrowd = handshakes > PHONES_HANDSHAKES && !isServed;
        if (Member*& newest = isCrowd ? crowdsHandshake : loneHandshake;
            newestHandshake && (!newest || newest->_since < newestHandshake->_since)) {
            newest = newestHandshake;
        }
        newcomersHeld += unanswered.held + (isCrowd ? handshakesHeld : 0);
    }
    if (isOfTheRoom)
        *isOfTheRoom = hoarder.longest || crowdsHandshake || unserved.longest || largeAnswer || player.longest;
    Member* const largeAnswerFirst = isForBytes && !areNewcomersFirst(newcomersHeld) ? largeAnswer : nullptr;
    for (Member* member : {hoarder.longest, largeAnswerFirst, crowdsHandshake, unserved.longest, largeAnswer,
                           player.longest, clientsStep, loneHandshake, caller}) {
        if (member) return member;
    }
    return nullptr;
}

int ConnectionLimits::connectionCount() const {
    const std::scoped_lock locked(_lock);
    return _count;
}

std::size_t ConnectionLimits::connectionsOf(const std::string& address) const {
    const std::scoped_lock locked(_lock);
    const auto place = _byAddress.find(address);
    return place == _byAddress.end() ? 0 : place->second.members.size();
}

std::size_t ConnectionLimits::byteCount() {
    const std::scoped_lock locked(_lock);
    takePending();
    return _bytes;
}

}  // namespace server
