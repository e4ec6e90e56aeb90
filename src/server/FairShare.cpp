#include "server/FairShare.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace server {
namespace {

/// What a new turn's cost weighs against those before it.
constexpr double LATEST_TURN = 0.25;
/// Below this an address that waits for nothing is forgotten.
constexpr double FORGOTTEN = 1e-6;
/// How far the share's epoch may lie behind the uses that it scales: some 2^60 at most, far from a double's bound.
constexpr auto REBASE_AFTER = std::chrono::seconds(60);

}  // namespace

double FairShare::halved(double value, Clock::time_point then, Clock::time_point now) {
    const double since = std::chrono::duration_cast<Seconds>(now - then).count();
    return since <= 0 ? value : value * std::exp2(-since / HALF_LIFE.count());
}

double FairShare::usedAt(const Address& address, Clock::time_point now) {
    return halved(address.used, address.usedAt, now);
}

double FairShare::callersOf(const Address& address, std::size_t asking, Clock::time_point now) const {
    if (address.counted.sharing != 0) return static_cast<double>(std::min(address.counted.sharing, _callers));
    return std::max(static_cast<double>(std::min(asking, _callers)), halved(address.callers, address.callersAt, now));
}

void FairShare::charge(Address& address, double seconds, Clock::time_point now) {
    address.used = std::max(0.0, usedAt(address, now) + seconds);
    address.usedAt = std::max(address.usedAt, now);
}

FairShare::Ticket FairShare::arrive(const std::string& address, Clock::time_point now, std::size_t holds,
                                    bool carriesOn, Callers callers, std::optional<Seconds> expected, bool isBounded) {
    auto& place = *_addresses.try_emplace(address).first;
    Address& state = place.second;
    if (state.waiting.empty()) state.firstSince = now;
    state.holds = holds;
    state.counted = callers;
    const Ticket ticket = _coming++;
    state.waiting.push_back({ticket, now, expected ? std::max(0.0, expected->count()) : -1, isBounded});
    if (expected) {
        ++state.expectedCount;
        state.expectedCost += std::min(expected->count(), MOST_TURN.count());
    }
    state.callers = callersOf(state, state.waiting.size() + state.underWay, now);
    state.callersAt = now;
    ++_waiting;
    if (carriesOn) _carryingOn.emplace_back(ticket, address);
    requeue(place);
    return ticket;
}

std::optional<FairShare::Ticket> FairShare::next(Clock::time_point now, const Asking& inAll, bool isLightOnly,
                                                 const std::function<bool(const std::string&)>& isPassedOver,
                                                 bool mayTakeBounded) {
    if (!_carryingOn.empty()) {
        if (isLightOnly) return std::nullopt;
        const auto carried = std::ranges::find_if(_carryingOn, [&](const auto& turn) {
            if (isPassedOver && isPassedOver(turn.second)) return false;
            if (mayTakeBounded) return true;
            const auto& waiting = _addresses.at(turn.second).waiting;
            const auto place = std::ranges::find(waiting, turn.first, &Waiting::ticket);
            return place != waiting.end() && !place->isBounded;
        });
        if (carried != _carryingOn.end()) {
            const Ticket ticket = carried->first;
            Place& place = *_addresses.find(carried->second);
            _carryingOn.erase(carried);
            give(place, ticket, now);
            return ticket;
        }
    }
    // Each waiting address's share, and the least of them: those within the level of the least stand level with it,
    // however the shares fall about any multiple of the level.
    forgetIdle(now);
    const std::size_t kind = kindOf(isLightOnly, mayTakeBounded);
    if (now - _epoch > REBASE_AFTER) rebase(now);
    // What every use has halved by since the epoch: one power of two for all, where each address took one.
    const double sinceEpoch = scaleAt(now, _epoch);
    const double asAny = std::min(_turnTakes, MOST_TURN.count());
    constexpr double PASSED = std::numeric_limits<double>::infinity();
    _shares.resize(_queued.size());
    bool isAnyWeighed = false;
    double least = 0;
    // Of the shares before what waiting gains: the least, what its turn is likely to take (below 0 where nothing
    // tells), and the next above it.
    std::size_t lightest = NONE;
    double lightestShare = 0, lightestCost = -1, nextLightest = PASSED;
    // The turn that has waited longest of those overdue, which goes whatever the shares.
    std::size_t overdue = NONE;
    for (std::size_t at = 0; at < _queued.size(); ++at) {
        const Queued& queued = _queued[at];
        _shares[at] = PASSED;
        if (queued.turn[kind] == NONE || (isPassedOver && isPassedOver(queued.place->first))) continue;
        const double waited = std::chrono::duration_cast<Seconds>(now - queued.firstSince).count();
        // Overdue from its coming, not from when it became its address's first: behind an address's own turns
        // (a shared address's eleven connections) each would otherwise wait its whole overdue again.
        if (now - queued.came >= _overdue &&
            (overdue == NONE || queued.came < _queued[overdue].came ||
             (queued.came == _queued[overdue].came && queued.since < _queued[overdue].since)))
            overdue = at;
        // Halving never raises the callers once counted: where they stand at the least already, the least holds.
        const double callers = queued.isCounted || queued.callers <= queued.leastCallers
                                   ? queued.leastCallers
                                   : std::max(queued.leastCallers, halved(queued.callers, queued.callersAt, now));
        // What it will have used once its waiting turns are taken (those under way have been charged): each as its
        // caller's last took, where told, else as its address's turns lately took. A carrier's players' records do
        // not cost as its slow readers' blocks. Of an address none of whose turns has ended, whose callers go by its
        // turns, the first untold asks for nothing and the others as any address's turns lately took: a crowd's
        // newcomers, ten turns each, do not all go before a player whose few small calls have been counted.
        const double asked = queued.asked + queued.askedAsAny * asAny;
        const double gained = _order == Order::LATEST_FIRST ? 0
                                                            : std::min(EARLY_AGING * waited, MOST_EARLY.count()) +
                                                                  _aging * std::max(0.0, waited - _grace.count());
        const double used = now <= queued.usedAt ? queued.used : queued.scaled * sinceEpoch;
        const double unaged = (used + asked) / callers;
        const double share = unaged - gained;
        least = isAnyWeighed ? std::min(least, share) : share;
        isAnyWeighed = true;
        _shares[at] = share;
        if (_lightest == Lightest::GOES_FIRST) {
            if (lightest == NONE || unaged < lightestShare) {
                if (lightest != NONE) nextLightest = lightestShare;
                const double told = queued.expected[kind];
                const Address& state = queued.place->second;
                lightest = at;
                lightestShare = unaged;
                lightestCost = told >= 0 ? told : state.hasTaken ? state.turnTakes : -1;
            } else {
                nextLightest = std::min(nextLightest, unaged);
            }
        }
    }
    if (!isAnyWeighed) return std::nullopt;
    // Below all the others by more than its own turn, it has used clearly least.
    const bool isClearlyLightest = lightest != NONE && lightestCost >= 0 &&
                                   nextLightest - lightestShare > std::min(lightestCost, MOST_TURN.count());
    std::size_t chosen = NONE;
    if (overdue != NONE && !_wasOverdue) {
        chosen = overdue;
    } else if (isClearlyLightest) {
        chosen = lightest;
    } else {
        // Counted callers tell a house from a crowd better than what the addresses hold.
        const auto key = [&](std::size_t at) {
            const Queued& queued = _queued[at];
            const std::size_t asking = std::max(queued.here, inAll ? inAll(queued.place->first) : 0);
            // Its complement orders the tickets the latest first.
            const Ticket own = queued.ticket[kind];
            const Ticket came = _order == Order::LATEST_FIRST ? ~own : own;
            if (queued.counted.sharing == 0)
                return std::tuple{static_cast<double>(asking), 0.0, static_cast<double>(queued.holds), came};
            const double forEach =
                queued.counted.askingFor == Callers::EACH_TURN
                    ? 1.0
                    : static_cast<double>(asking) / static_cast<double>(std::min(queued.counted.askingFor, _callers));
            return std::tuple{forEach, _shares[at], static_cast<double>(queued.holds), came};
        };
        // As the tuples compare, written out: their comparison, not inlined, took a seventh of the choice.
        const auto isBefore = [](const auto& one, const auto& other) {
            const auto& [a1, a2, a3, a4] = one;
            const auto& [b1, b2, b3, b4] = other;
            if (a1 != b1) return a1 < b1;
            if (a2 != b2) return a2 < b2;
            if (a3 != b3) return a3 < b3;
            return a4 < b4;
        };
        std::tuple<double, double, double, Ticket> chosenKey;
        for (std::size_t at = 0; at < _queued.size(); ++at) {
            if (_shares[at] - least >= _level.count()) continue;
            const auto each = key(at);
            if (chosen == NONE || isBefore(each, chosenKey)) {
                chosen = at;
                chosenKey = each;
            }
        }
    }
    if (chosen == NONE) return std::nullopt;
    _wasOverdue = overdue != NONE && !_wasOverdue;
    Place& place = *_queued[chosen].place;
    const Ticket ticket = _queued[chosen].ticket[kind];
    // A turn that carries on another may be given here too, where its address was passed over above and no longer is
    // (whether it is passed over may change meanwhile): given once, it carries on no more.
    std::erase_if(_carryingOn, [ticket](const auto& turn) { return turn.first == ticket; });
    give(place, ticket, now);
    return ticket;
}

void FairShare::forgetIdle(Clock::time_point now) {
    if (now - _forgottenAt < HALF_LIFE) return;
    _forgottenAt = now;
    std::erase_if(_addresses, [&](const auto& place) {
        const Address& state = place.second;
        return state.waiting.empty() && state.underWay == 0 && usedAt(state, now) < FORGOTTEN;
    });
}

void FairShare::recount(const std::string& address, Callers callers) {
    const auto place = _addresses.find(address);
    if (place == _addresses.end()) return;
    place->second.counted = callers;
    requeue(*place);
}

std::optional<std::size_t> FairShare::firstThatMayGo(const Address& address, bool isLightOnly, bool mayTakeBounded) {
    for (std::size_t place = 0; place < address.waiting.size(); ++place) {
        const Waiting& turn = address.waiting[place];
        if (turn.isBounded && !mayTakeBounded) continue;
        if (!isLightOnly) return place;
        if (turn.expected >= 0 ? turn.expected <= LIGHT_TURN.count()
                               : address.hasTaken && address.turnTakes <= LIGHT_TURN.count())
            return place;
    }
    return std::nullopt;
}

void FairShare::requeue(Place& place) {
    Address& state = place.second;
    if (state.waiting.empty()) {
        if (state.queuedAt == NONE) return;
        // Its place goes to the last, for the addresses wait in no order.
        if (state.queuedAt + 1 != _queued.size()) {
            _queued[state.queuedAt] = _queued.back();
            _queued[state.queuedAt].place->second.queuedAt = state.queuedAt;
        }
        _queued.pop_back();
        state.queuedAt = NONE;
        return;
    }
    if (state.queuedAt == NONE) {
        state.queuedAt = _queued.size();
        _queued.push_back({.place = &place, .since = _queuings++});
    }
    Queued& queued = _queued[state.queuedAt];
    if (state.usedAt - _epoch > REBASE_AFTER) rebase(state.usedAt);
    queued.used = state.used;
    queued.usedAt = state.usedAt;
    queued.scaled = state.used / scaleAt(state.usedAt, _epoch);
    queued.callers = state.callers;
    queued.callersAt = state.callersAt;
    queued.here = state.waiting.size() + state.underWay;
    queued.isCounted = state.counted.sharing != 0;
    queued.leastCallers =
        static_cast<double>(std::min(queued.isCounted ? state.counted.sharing : queued.here, _callers));
    const std::size_t untold = state.waiting.size() - state.expectedCount;
    queued.asked = state.expectedCost;
    queued.askedAsAny = 0;
    if (state.hasTaken) {
        queued.asked += static_cast<double>(untold) * std::min(state.turnTakes, MOST_TURN.count());
    } else if (!queued.isCounted) {
        queued.askedAsAny = static_cast<double>(std::max<std::size_t>(untold, 1) - 1);
    }
    queued.firstSince = state.firstSince;
    queued.came = state.waiting.front().came;
    queued.holds = state.holds;
    queued.counted = state.counted;
    for (std::size_t kind = 0; kind < KINDS; ++kind) {
        const std::optional<std::size_t> turn = firstThatMayGo(state, (kind & 2) != 0, (kind & 1) != 0);
        queued.turn[kind] = turn.value_or(NONE);
        queued.ticket[kind] = turn ? state.waiting[*turn].ticket : 0;
        queued.expected[kind] = turn ? state.waiting[*turn].expected : -1;
    }
}

double FairShare::scaleAt(Clock::time_point now, Clock::time_point then) {
    return std::exp2(-std::chrono::duration_cast<Seconds>(now - then).count() / HALF_LIFE.count());
}

void FairShare::rebase(Clock::time_point epoch) {
    _epoch = epoch;
    for (Queued& queued : _queued) queued.scaled = queued.used / scaleAt(queued.usedAt, _epoch);
}

void FairShare::give(Place& place, Ticket ticket, Clock::time_point now) {
    Address& address = place.second;
    const auto waiting = std::ranges::find(address.waiting, ticket, &Waiting::ticket);
    if (waiting == address.waiting.begin()) address.firstSince = now;
    const double expected = waiting->expected;
    if (expected >= 0) {
        --address.expectedCount;
        address.expectedCost = address.expectedCount == 0
                                   ? 0
                                   : std::max(0.0, address.expectedCost - std::min(expected, MOST_TURN.count()));
    }
    address.waiting.erase(waiting);
    --_waiting;
    ++address.underWay;
    // As its caller's last took, where told; an address none of whose turns has ended yet is taken to need what turns
    // lately took.
    const double estimate = expected >= 0 ? expected : address.hasTaken ? address.turnTakes : _turnTakes;
    charge(address, estimate, now);
    _underWay.emplace(ticket, Turn{&place, estimate, now});
    requeue(place);
}

void FairShare::end(Ticket ticket, Seconds used, Clock::time_point now) {
    const auto turn = _underWay.find(ticket);
    if (turn == _underWay.end()) return;
    Place& place = *turn->second.address;
    Address& address = place.second;
    // What was charged has halved since with the rest of its use: taking it back whole would take the rest too, and
    // a newcomer charged as a crowd's large turns take, whose own was small, would be forgotten as one that used
    // nothing, to come back a newcomer.
    charge(address, used.count() - halved(turn->second.charged, turn->second.chargedAt, now), now);
    address.turnTakes =
        address.hasTaken ? address.turnTakes + LATEST_TURN * (used.count() - address.turnTakes) : used.count();
    address.hasTaken = true;
    _turnTakes += LATEST_TURN * (used.count() - _turnTakes);
    --address.underWay;
    _underWay.erase(turn);
    requeue(place);
}

std::size_t FairShare::asking(const std::string& address) const {
    const auto place = _addresses.find(address);
    return place == _addresses.end() ? 0 : place->second.waiting.size() + place->second.underWay;
}

FairShare::Seconds FairShare::usedBy(const std::string& address, Clock::time_point now) const {
    const auto place = _addresses.find(address);
    return Seconds(place == _addresses.end() ? 0 : usedAt(place->second, now));
}

}  // namespace server
