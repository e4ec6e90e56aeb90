#pragma once

#include "server/Call.h"

namespace server {

inline constexpr Millis ACCESS_TOKEN_LIFE = MILLIS_PER_DAY;
/// Logins that one network address may make in an hour, unless the server is told otherwise.
inline constexpr int SIGN_UPS_AN_HOUR = 30;

/// Anonymous logins, their tokens and their profiles.
Routes accountRoutes();

/// The user's id. Refuses a token that is unknown or has expired.
std::string ownerOfAccessToken(const Call& call, const std::string& token);

}  // namespace server
