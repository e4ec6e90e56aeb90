#pragma once

#include "server/Call.h"

namespace server {

/// The head that carries a request's key.
inline constexpr const char* KEY_HEADER = "Idempotency-Key";
/// A key, a login's too, is 128 random bits or more, and nothing that a head of its size would not hold.
inline constexpr std::size_t LEAST_KEY_SIZE = 32;
inline constexpr std::size_t MOST_KEY_SIZE = 128;
/// Keys that one caller's requests leave: past `KEYS_HELD` its oldest are forgotten down to `KEYS_KEPT`, long after
/// their requests could come again. A batch at a time, so that most writes write no more than their own key.
inline constexpr int KEYS_KEPT = 100;
inline constexpr int KEYS_HELD = KEYS_KEPT + KEYS_KEPT / 4;
/// How long a key tells a repeat.
inline constexpr Millis KEY_LIFE = MILLIS_PER_HOUR;

/// The answer to `call`, within its transaction: the route's handler, or for a repeat what `route.repeat` says. A key
/// is the caller's choice, so it is known only together with the caller (the token's player, or the network address of
/// a call without a token) and with the request: another caller's key is another key, and the same key with another
/// request is refused. A request without a key is answered as it comes.
Json answerOnce(Call& call, const Route& route);

}  // namespace server
