#pragma once

#include <string>
#include <vector>

#include "game/model/event/Direction.h"

namespace game {

// Things that an event file places on its map. Doors, warp points and battles become events when the map starts.

struct Door {
    int x = 0;
    int y = 0;
    int type = 0;  // 0 to 2: decides its picture and its key
    JSON_FIELDS(x, y, type)
};

struct WarpPoint {
    int x = 0;
    int y = 0;
    std::string event;  // the file that it leads to
    int warpX = 0;
    int warpY = 0;
    int direct = Direction::LEFT;  // the facing on arrival; NONE keeps it
    int pictType = 0;
    JSON_FIELDS(x, y, event, warpX, warpY, direct, pictType)
};

struct EnemyBattle {
    int id = 0;
    int x = 0;
    int y = 0;
    int imageId = 0;
    std::string direction;
    std::vector<int> enemies;   // the front row
    std::vector<int> enemies2;  // the back row
    int conflictSpeed = 0;      // at which the enemy and the player close in
    bool stageCleared = false;  // placed only once the stage has been cleared
    double hpCorrection = 1;    // above 1 makes it a strong enemy
    bool enableEscape = true;
    JSON_FIELDS(id, x, y, imageId, direction, enemies, enemies2, conflictSpeed, stageCleared, hpCorrection,
                enableEscape)
};

/// A light in the map's fog.
struct FogItem {
    static constexpr int TYPE_LIGHT = 0;
    static constexpr int TYPE_CASTLE_LEFT = 1;
    static constexpr int TYPE_CASTLE_RIGHT = 2;

    int x = 0;
    int y = 0;
    int fogType = TYPE_LIGHT;
    JSON_FIELDS(x, y, fogType)
};

}  // namespace game
