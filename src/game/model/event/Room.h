#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/event/Direction.h"

namespace game {

struct Spot;

/// The exit on one side of a room.
struct RoomRoute {
    static constexpr int DISABLE_EXIT = -1;
    static constexpr int TYPE_NORMAL = 0;  // into the next room
    static constexpr int TYPE_EXIT = 1;    // out of the map
    static constexpr int TYPE_WARP = 2;

    int exit = DISABLE_EXIT;  // tiles along the side, from the room's left or top
    int type = TYPE_NORMAL;
    std::string warpEvent;
    int warpX = 0;
    int warpY = 0;
    int warpDirection = Direction::NONE;  // NONE keeps the player's facing
    int enableDirect = 0b1111;            // one bit for each entry side from which the exit can be reached
    int gFlag = 0;                        // its arrow works only while both flags are on
    int lFlag = 0;
    int id = -1;  // above 0: the special rule that enables its arrow instead
    bool showCursor = false;
    JSON_FIELDS(exit, type, warpEvent, warpX, warpY, warpDirection, enableDirect, gFlag, lFlag, id, showCursor)

    std::shared_ptr<Spot> targetSpot;  // set by the world map; never stored

    /// Whether the exit is open to a player who came in through `entrySide`, which may be NONE.
    bool isEnable(int entrySide) const { return exit != DISABLE_EXIT && isEnableDirectFrom(entrySide); }
    bool isEnableDirectFrom(int side) const { return !Direction::isValid(side) || (enableDirect & (1 << side)) != 0; }
};

/// One screen of a map.
struct Room {
    static constexpr int FIELD_SIZE = 9;  // tiles
    static constexpr int WORLD_WIDTH = 14;
    static constexpr int WORLD_HEIGHT = 21;

    int x = 0;  // on the grid of rooms
    int y = 0;
    int width = FIELD_SIZE;
    int height = FIELD_SIZE;
    RoomRoute upRoute;
    RoomRoute downRoute;
    RoomRoute leftRoute;
    RoomRoute rightRoute;
    bool mmInvisible = false;   // the mini map never reveals it from next door, nor marks it as bordering
    bool mmInvisible2 = false;  // the mini map never reveals it from next door
    bool danger = false;
    bool inn = false;
    bool shop = false;
    bool important = false;
    bool hatena = false;
    JSON_FIELDS(x, y, width, height, upRoute, downRoute, leftRoute, rightRoute, mmInvisible, mmInvisible2, danger, inn,
                shop, important, hatena)

    TileRect tiles() const { return {x * width, y * height, width, height}; }

    /// Null for anything but the four sides.
    const RoomRoute* getRoute(int side) const;
    RoomRoute* getRoute(int side);

    /// The exit tile of that side, if it is open to a player who came in through `entrySide`.
    std::optional<PointInt> getExit(int side, int entrySide) const;
};

using RoomPtr = std::shared_ptr<Room>;

}  // namespace game
