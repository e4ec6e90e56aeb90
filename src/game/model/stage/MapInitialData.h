#pragma once

#include <string>

#include "game/model/event/Direction.h"

namespace game {

/// Where the party enters a map.
struct MapInitialData {
    std::string event;  ///< the event file
    int x = 0;
    int y = 0;
    int direction = Direction::NONE;
    std::string name;
};

}  // namespace game
