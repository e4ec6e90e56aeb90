#pragma once

#include <compare>

#include "game/model/event/JsonFields.h"

namespace game {

/// A tile: x to the right, y downwards.
struct PointInt {
    int x = 0;
    int y = 0;
    JSON_FIELDS(x, y)

    auto operator<=>(const PointInt&) const = default;
};

/// A block of whole tiles.
struct TileRect {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    bool contains(PointInt tile) const {
        return tile.x >= x && tile.x < x + width && tile.y >= y && tile.y < y + height;
    }
};

}  // namespace game
