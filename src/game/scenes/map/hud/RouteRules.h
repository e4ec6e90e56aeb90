#pragma once

#include "game/model/event/Room.h"

namespace game {

/// Whether the arrow of a room's exit works for a party that came in through the side `from`, which may be NONE.
bool isRouteOpen(const RoomRoute& route, int from);

}  // namespace game
