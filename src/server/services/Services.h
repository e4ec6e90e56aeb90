#pragma once

#include "server/Call.h"

namespace server {

/// The app's record, announcements, the remote log, and the services that lead to networks which are not there.
Routes platformRoutes();
Routes scoreRoutes();
/// Whatever keeps a player's bytes: backups, hand-overs, snapshots and app data.
Routes storageRoutes();
/// Trend names and the crystal history.
Routes gameRoutes();

/// A history record is a few hundred bytes; a player keeps the latest of them, the oldest make way.
inline constexpr std::size_t MAX_HISTORY_RECORD_BYTES = 1024;
inline constexpr int HISTORIES_KEPT = 10'000;

}  // namespace server
