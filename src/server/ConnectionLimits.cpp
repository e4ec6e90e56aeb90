#include "server/ConnectionLimits.h"

#include <algorithm>
#include <utility>

namespace server {

void ConnectionLimits::admit(Member& member) {
    const std::scoped_lock locked(_lock);
    _byAddress[member._address].push_back(&member);
    ++_count;
    if (_count > _rules.connectionsInAll) {
        // The newcomer goes only when every other is being answered.
        Member* next = nextToGo(false);
        shut(next ? *next : member);
    }
}

void ConnectionLimits::leave(Member& member) {
    const std::scoped_lock locked(_lock);
    if (!member._isShut) {
        --_count;
        _bytes -= member._bytes;
    }
    const auto place = _byAddress.find(member._address);
    if (place == _byAddress.end()) return;
    std::erase(place->second, &member);
    if (place->second.empty()) _byAddress.erase(place);
}

void ConnectionLimits::beginRequest(Member& member) {
    const std::scoped_lock locked(_lock);
    if (std::exchange(member._isAsking, true)) return;
    member._askedAt = Clock::now();
}

void ConnectionLimits::beginAnswer(Member& member) {
    const std::scoped_lock locked(_lock);
    member._isAnswering = true;
}

void ConnectionLimits::endAnswer(Member& member) {
    const std::scoped_lock locked(_lock);
    member._isAnswering = false;
    member._isAsking = false;
    member._isServed = true;
    member._since = Clock::now();
}

void ConnectionLimits::beginServersTurn(Member& member) {
    const std::scoped_lock locked(_lock);
    member._isServersTurn = true;
}

void ConnectionLimits::endServersTurn(Member& member) {
    const std::scoped_lock locked(_lock);
    member._isServersTurn = false;
    member._since = Clock::now();
}

bool ConnectionLimits::hold(Member& member, std::size_t bytes) {
    const std::scoped_lock locked(_lock);
    if (member._isShut) return false;
    _bytes = _bytes - member._bytes + bytes;
    member._bytes = bytes;
    if (_bytes > _rules.bytesInAll) makeRoomForBytes();
    return !member._isShut;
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
    struct Address {
        /// Those that have waited a while, the longest waiting first, and what they hold that has not gone.
        std::vector<Member*> counted;
        std::size_t held = 0;
        /// Handshakes that wait for the server, the newest first.
        std::vector<Member*> handshakes;
        std::size_t countedGone = 0, handshakesGone = 0;

        Member* longest() const { return countedGone < counted.size() ? counted[countedGone] : nullptr; }
        std::size_t handshakesLeft() const { return handshakes.size() - handshakesGone; }
        Member* newestHandshake() const { return handshakesLeft() > 0 ? handshakes[handshakesGone] : nullptr; }
    };
    std::vector<Address> addresses;
    std::vector<Member*> largeAnswers, unserved, callers;
    for (const auto& [name, members] : _byAddress) {
        Address address;
        for (Member* member : members) {
            if (member->_isShut || member->_isAnswering || member->_bytes == 0) continue;
            if (member->_isServersTurn) {
                address.handshakes.push_back(member);
            } else if (now - waitsFrom(*member) >= COUNTED_AFTER) {
                address.counted.push_back(member);
                address.held += member->_bytes;
            } else {
                (!member->_isServed                     ? unserved
                 : member->_bytes >= LARGE_ANSWER_BYTES ? largeAnswers
                                                        : callers)
                    .push_back(member);
            }
        }
        if (address.counted.empty() && address.handshakes.empty()) continue;
        std::ranges::sort(address.counted, {}, [](const Member* member) { return waitsFrom(*member); });
        std::ranges::sort(address.handshakes, std::ranges::greater(), &Member::_since);
        addresses.push_back(std::move(address));
    }
    for (auto* longestFirst : {&largeAnswers, &unserved, &callers})
        std::ranges::sort(*longestFirst, {}, [](const Member* member) { return waitsFrom(*member); });
    std::size_t largeAnswersGone = 0, unservedGone = 0, callersGone = 0;
    const auto firstOf = [](const std::vector<Member*>& members, std::size_t& gone) -> Member* {
        return gone < members.size() ? members[gone++] : nullptr;
    };

    while (_bytes > within) {
        Address *waitedAWhile = nullptr, *crowdsHandshake = nullptr, *loneHandshake = nullptr;
        for (Address& address : addresses) {
            if (Member* longest = address.longest();
                longest &&
                (!waitedAWhile || address.held > waitedAWhile->held ||
                 (address.held == waitedAWhile->held && waitsFrom(*longest) < waitsFrom(*waitedAWhile->longest())))) {
                waitedAWhile = &address;
            }
            if (Member* newest = address.newestHandshake()) {
                Address*& of = address.handshakesLeft() > 1 ? crowdsHandshake : loneHandshake;
                if (!of || of->newestHandshake()->_since < newest->_since) of = &address;
            }
        }
        Member* next = nullptr;
        if (waitedAWhile) {
            next = waitedAWhile->longest();
            ++waitedAWhile->countedGone;
            waitedAWhile->held -= next->_bytes;
        } else if (crowdsHandshake) {
            next = crowdsHandshake->newestHandshake();
            ++crowdsHandshake->handshakesGone;
        } else if (!((next = firstOf(largeAnswers, largeAnswersGone)) || (next = firstOf(unserved, unservedGone)))) {
            // A caller, or a lone caller's handshake, goes for the bound itself and for no more.
            if (_bytes <= _rules.bytesInAll) return;
            if (loneHandshake) {
                next = loneHandshake->newestHandshake();
                ++loneHandshake->handshakesGone;
            } else {
                next = firstOf(callers, callersGone);
            }
        }
        if (!next) return;
        // Its request has come since the look above: it goes after the others, as one in the middle of a call.
        if (hasAsked(*next, now)) {
            (next->_isServed ? callers : unserved).push_back(next);
            continue;
        }
        shut(*next);
    }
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
    if (member._isAsking || member._isServersTurn || !member.hasArrived()) return false;
    member._isAsking = true;
    member._askedAt = now;
    return true;
}

ConnectionLimits::Member* ConnectionLimits::nextToGo(bool mustHoldBytes, bool* isOfTheRoom) {
    // Each look into a socket that finds a request makes one more caller in the middle of a call, so this ends.
    const Clock::time_point now = Clock::now();
    for (;;) {
        Member* next = firstToGo(mustHoldBytes, isOfTheRoom);
        if (!next || !hasAsked(*next, now)) return next;
    }
}

ConnectionLimits::Member* ConnectionLimits::firstToGo(bool mustHoldBytes, bool* isOfTheRoom) const {
    const Clock::time_point now = Clock::now();
    // Of those that have waited a while, the longest waiting of the address that holds the most in them: bytes, or
    // connections when it is connections that are past the bound.
    Member* waitedAWhile = nullptr;
    std::size_t mostHeld = 0;
    // Of handshakes that wait for the server, the newest of an address that has others waiting, and of a lone one.
    Member *crowdsHandshake = nullptr, *loneHandshake = nullptr;
    Member *largeAnswer = nullptr, *unserved = nullptr, *caller = nullptr;
    const auto isLonger = [](const Member* member, const Member* than) {
        return !than || waitsFrom(*member) < waitsFrom(*than);
    };
    for (const auto& [address, members] : _byAddress) {
        Member *longest = nullptr, *newestHandshake = nullptr;
        std::size_t held = 0, handshakes = 0;
        for (Member* member : members) {
            if (member->_isShut || member->_isAnswering || (mustHoldBytes && member->_bytes == 0)) continue;
            if (member->_isServersTurn) {
                ++handshakes;
                if (!newestHandshake || newestHandshake->_since < member->_since) newestHandshake = member;
            } else if (now - waitsFrom(*member) >= COUNTED_AFTER) {
                held += mustHoldBytes ? member->_bytes : 1;
                if (isLonger(member, longest)) longest = member;
            } else if (Member*& first = !member->_isServed                                      ? unserved
                                        : mustHoldBytes && member->_bytes >= LARGE_ANSWER_BYTES ? largeAnswer
                                                                                                : caller;
                       isLonger(member, first)) {
                first = member;
            }
        }
        if (longest && (held > mostHeld || (held == mostHeld && isLonger(longest, waitedAWhile)))) {
            waitedAWhile = longest;
            mostHeld = held;
        }
        if (Member*& newest = handshakes > 1 ? crowdsHandshake : loneHandshake;
            newestHandshake && (!newest || newest->_since < newestHandshake->_since)) {
            newest = newestHandshake;
        }
    }
    if (isOfTheRoom) *isOfTheRoom = waitedAWhile || crowdsHandshake || largeAnswer || unserved;
    for (Member* member : {waitedAWhile, crowdsHandshake, largeAnswer, unserved, loneHandshake, caller}) {
        if (member) return member;
    }
    return nullptr;
}

int ConnectionLimits::connectionCount() const {
    const std::scoped_lock locked(_lock);
    return _count;
}

std::size_t ConnectionLimits::byteCount() const {
    const std::scoped_lock locked(_lock);
    return _bytes;
}

int ConnectionLimits::connectionsOf(const std::string& address) const {
    const std::scoped_lock locked(_lock);
    const auto place = _byAddress.find(address);
    return place == _byAddress.end() ? 0 : static_cast<int>(place->second.size());
}

}  // namespace server
