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

}  // namespace server
