#pragma once

#include "game/model/event/Room.h"

namespace game {

/// One screen of the world map.
struct StageSelectRoom : Room {
    StageSelectRoom() : Room{.width = WORLD_WIDTH, .height = WORLD_HEIGHT} {}
};

}  // namespace game
