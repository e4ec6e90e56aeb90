#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/ConnectionLimits.h"
#include "server/FairShare.h"

namespace server {

/// Counts each address's callers from its TLS connections, for the handshakers' `FairShare`. Safe across threads.
/// - Its players: its open connections that have been answered, or as many as were lately answered, if more.
/// - With players, and no begun handshake of its lately shut without a call, its handshakes under way count too.
/// - Without players it counts as one, and each handshake that it asks for as a caller's.
/// - So a house counts each of its players, and a crowd whose connections are shut and come again counts as one.
class Handshaking {
public:
    using Clock = FairShare::Clock;

    /// A connection's handshake begins, or ends (done, or with its connection).
    void begin(const std::string& address, Clock::time_point now) {
        const std::scoped_lock locked(_lock);
        ++_of[address].underWay;
        // Addresses that have gone are forgotten now and then, as their number doubles.
        if (_of.size() < _forgetPast) return;
        for (auto place = _of.begin(); place != _of.end();)
            place = isIdle(place->second, now) ? _of.erase(place) : std::next(place);
        _forgetPast = std::max(FORGET_PAST, 2 * _of.size());
    }
    void end(const std::string& address, Clock::time_point now) {
        const std::scoped_lock locked(_lock);
        const auto place = _of.find(address);
        if (place == _of.end()) return;
        --place->second.underWay;
        forgetIfIdle(place, now);
    }

    /// A connection's first answer.
    void answered(const std::string& address, Clock::time_point now) {
        const std::scoped_lock locked(_lock);
        Address& state = _of[address];
        ++state.players;
        state.answered = FairShare::halved(state.answered, state.answeredAt, now) + 1;
        state.answeredAt = now;
    }

    /// A connection ends; one that was never answered wastes its handshake, where it had one begun.
    void left(const std::string& address, bool wasAnswered, bool hadHandshake, Clock::time_point now) {
        const std::scoped_lock locked(_lock);
        if (!wasAnswered && !hadHandshake) return;
        const auto place = _of.try_emplace(address).first;
        Address& state = place->second;
        if (wasAnswered) {
            --state.players;
        } else {
            state.wasted = FairShare::halved(state.wasted, state.wastedAt, now) + 1;
            state.wastedAt = now;
        }
        forgetIfIdle(place, now);
    }

    /// Its callers as the rules above count them, 1 to `FairShare::MOST_CALLERS`.
    FairShare::Callers callers(const std::string& address, Clock::time_point now) const {
        const std::scoped_lock locked(_lock);
        const auto place = _of.find(address);
        if (place == _of.end()) return {.sharing = 1, .askingFor = FairShare::Callers::EACH_TURN};
        const Address& state = place->second;
        const auto players =
            std::max(state.players,
                     static_cast<std::size_t>(std::lround(FairShare::halved(state.answered, state.answeredAt, now))));
        if (players == 0) return {.sharing = 1, .askingFor = FairShare::Callers::EACH_TURN};
        const bool wastes = FairShare::halved(state.wasted, state.wastedAt, now) >= WASTES;
        const std::size_t counted = std::min(players + (wastes ? 0 : state.underWay), FairShare::MOST_CALLERS);
        return {.sharing = counted, .askingFor = counted};
    }

    /// Its connections whose handshakes have begun and are not done.
    std::size_t handshakesOf(const std::string& address) const {
        const std::scoped_lock locked(_lock);
        const auto place = _of.find(address);
        return place == _of.end() ? 0 : place->second.underWay;
    }

    /// Whether its handshakes under way are a phone's (`ConnectionLimits::PHONES_HANDSHAKES` at most) and the only
    /// ones that it has begun lately: not a crowd's, which begins many at once or wastes those that it begins.
    bool isLone(const std::string& address, Clock::time_point now) const {
        const std::scoped_lock locked(_lock);
        const auto place = _of.find(address);
        if (place == _of.end()) return true;
        const Address& state = place->second;
        return state.underWay <= ConnectionLimits::PHONES_HANDSHAKES &&
               FairShare::halved(state.wasted, state.wastedAt, now) < WASTES;
    }

private:
    /// Below this many wasted lately (one a second ago, say) its handshakes under way count again.
    static constexpr double WASTES = 0.5;
    /// Below this many answered and wasted lately, an address that has nothing under way is forgotten.
    static constexpr double FORGOTTEN = 0.25;

    struct Address {
        std::size_t underWay = 0;
        std::size_t players = 0;
        double answered = 0;
        Clock::time_point answeredAt;
        double wasted = 0;
        Clock::time_point wastedAt;
    };

    static bool isIdle(const Address& state, Clock::time_point now) {
        return state.underWay == 0 && state.players == 0 &&
               FairShare::halved(state.answered, state.answeredAt, now) < FORGOTTEN &&
               FairShare::halved(state.wasted, state.wastedAt, now) < FORGOTTEN;
    }

    void forgetIfIdle(std::unordered_map<std::string, Address>::iterator place, Clock::time_point now) {
        if (isIdle(place->second, now)) _of.erase(place);
    }

    static constexpr std::size_t FORGET_PAST = 1024;
    mutable std::mutex _lock;
    std::unordered_map<std::string, Address> _of;
    std::size_t _forgetPast = FORGET_PAST;
};

}  // namespace server
