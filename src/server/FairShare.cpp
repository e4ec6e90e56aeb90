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
    if (state.waiting.empty()) {
        state.firstSince = now;
        _queued.push_back(&place);
    }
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
            const auto place = _addresses.find(carried->second);
            _carryingOn.erase(carried);
            give(place->second, place->first, ticket, now);
            return ticket;
        }
    }
    // Each waiting address's share, and the least of them: those within the level of the least stand level with it,
    // however the shares fall about any multiple of the level.
    forgetIdle(now);
    _standing.clear();
    double least = 0;
    // Of the shares before what waiting gains: the least, what its turn is likely to take (below 0 where nothing
    // tells), and the next above it.
    std::optional<std::size_t> lightest;
    double lightestShare = 0, lightestCost = -1, nextLightest = std::numeric_limits<double>::infinity();
    // The turn that has waited longest of those overdue, which goes whatever the shares.
    std::pair<std::pair<const std::string, Address>*, Clock::time_point> overdue{nullptr, {}};
    for (auto* place : _queued) {
        auto& [name, state] = *place;
        if (isPassedOver && isPassedOver(name)) continue;
        const std::optional<std::size_t> turn = firstThatMayGo(state, isLightOnly, mayTakeBounded);
        if (!turn) continue;
        const double waited = std::chrono::duration_cast<Seconds>(now - state.firstSince).count();
        // Overdue from its coming, not from when it became its address's first: behind an address's own turns
        // (a shared address's eleven connections) each would otherwise wait its whole overdue again.
        const Clock::time_point came = state.waiting.front().came;
        if (now - came >= _overdue && (!overdue.first || came < overdue.second)) overdue = {place, came};
        const std::size_t here = state.waiting.size() + state.underWay;
        const std::size_t asking = std::max(here, inAll ? inAll(name) : 0);
        const double callers = callersOf(state, here, now);
        // What it will have used once its waiting turns are taken (those under way have been charged): each as its
        // caller's last took, where told, else as its address's turns lately took. A carrier's players' records do
        // not cost as its slow readers' blocks. Of an address none of whose turns has ended, whose callers go by its
        // turns, the first untold asks for nothing and the others as any address's turns lately took: a crowd's
        // newcomers, ten turns each, do not all go before a player whose few small calls have been counted.
        const std::size_t untold = state.waiting.size() - state.expectedCount;
        const double asked =
            state.expectedCost +
            (state.hasTaken ? static_cast<double>(untold) * std::min(state.turnTakes, MOST_TURN.count())
             : state.counted.sharing == 0
                 ? static_cast<double>(std::max<std::size_t>(untold, 1) - 1) * std::min(_turnTakes, MOST_TURN.count())
                 : 0);
        const double gained = _order == Order::LATEST_FIRST ? 0
                                                            : std::min(EARLY_AGING * waited, MOST_EARLY.count()) +
                                                                  _aging * std::max(0.0, waited - _grace.count());
        const double unaged = (usedAt(state, now) + asked) / callers;
        const double share = unaged - gained;
        least = _standing.empty() ? share : std::min(least, share);
        if (_lightest == Lightest::GOES_FIRST) {
            if (!lightest || unaged < lightestShare) {
                if (lightest) nextLightest = lightestShare;
                const double told = state.waiting[*turn].expected;
                lightest = _standing.size();
                lightestShare = unaged;
                lightestCost = told >= 0 ? told : state.hasTaken ? state.turnTakes : -1;
            } else {
                nextLightest = std::min(nextLightest, unaged);
            }
        }
        _standing.push_back({place, *turn, share, asking, callers});
    }
    // Below all the others by more than its own turn, it has used clearly least.
    const bool isClearlyLightest =
        lightest && lightestCost >= 0 && nextLightest - lightestShare > std::min(lightestCost, MOST_TURN.count());
    const Standing* chosen = nullptr;
    for (const Standing& each : _standing) {
        if (overdue.first && !_wasOverdue) {
            if (each.place == overdue.first) chosen = &each;
            continue;
        }
        if (isClearlyLightest) {
            chosen = &_standing[*lightest];
            break;
        }
        if (each.share - least >= _level.count()) continue;
        // Counted callers tell a house from a crowd better than what the addresses hold.
        const auto key = [this](const Standing& standing) {
            const Address& state = standing.place->second;
            // Its complement orders the tickets the latest first.
            const Ticket own = state.waiting[standing.turn].ticket;
            const Ticket came = _order == Order::LATEST_FIRST ? ~own : own;
            if (state.counted.sharing == 0)
                return std::tuple{static_cast<double>(standing.asking), 0.0, static_cast<double>(state.holds), came};
            const double forEach = state.counted.askingFor == Callers::EACH_TURN
                                       ? 1.0
                                       : static_cast<double>(standing.asking) /
                                             static_cast<double>(std::min(state.counted.askingFor, _callers));
            return std::tuple{forEach, standing.share, static_cast<double>(state.holds), came};
        };
        if (!chosen || key(each) < key(*chosen)) chosen = &each;
    }
    if (!chosen) return std::nullopt;
    _wasOverdue = overdue.first && !_wasOverdue;
    auto& [name, state] = *chosen->place;
    const Ticket ticket = state.waiting[chosen->turn].ticket;
    // A turn that carries on another may be given here too, where its address was passed over above and no longer is
    // (whether it is passed over may change meanwhile): given once, it carries on no more.
    std::erase_if(_carryingOn, [ticket](const auto& turn) { return turn.first == ticket; });
    give(state, name, ticket, now);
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
    if (place != _addresses.end()) place->second.counted = callers;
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

void FairShare::give(Address& address, const std::string& name, Ticket ticket, Clock::time_point now) {
    const auto place = std::ranges::find(address.waiting, ticket, &Waiting::ticket);
    if (place == address.waiting.begin()) address.firstSince = now;
    const double expected = place->expected;
    if (expected >= 0) {
        --address.expectedCount;
        address.expectedCost = address.expectedCount == 0
                                   ? 0
                                   : std::max(0.0, address.expectedCost - std::min(expected, MOST_TURN.count()));
    }
    address.waiting.erase(place);
    if (address.waiting.empty())
        std::erase_if(_queued, [&](const auto* queued) { return &queued->second == &address; });
    --_waiting;
    ++address.underWay;
    // As its caller's last took, where told; an address none of whose turns has ended yet is taken to need what turns
    // lately took.
    const double estimate = expected >= 0 ? expected : address.hasTaken ? address.turnTakes : _turnTakes;
    charge(address, estimate, now);
    _underWay.emplace(ticket, Turn{&name, estimate, now});
}

void FairShare::end(Ticket ticket, Seconds used, Clock::time_point now) {
    const auto place = _underWay.find(ticket);
    if (place == _underWay.end()) return;
    Address& address = _addresses.at(*place->second.address);
    // What was charged has halved since with the rest of its use: taking it back whole would take the rest too, and
    // a newcomer charged as a crowd's large turns take, whose own was small, would be forgotten as one that used
    // nothing, to come back a newcomer.
    charge(address, used.count() - halved(place->second.charged, place->second.chargedAt, now), now);
    address.turnTakes =
        address.hasTaken ? address.turnTakes + LATEST_TURN * (used.count() - address.turnTakes) : used.count();
    address.hasTaken = true;
    _turnTakes += LATEST_TURN * (used.count() - _turnTakes);
    --address.underWay;
    _underWay.erase(place);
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
