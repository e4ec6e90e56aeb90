#pragma once

#include <array>
#include <string_view>

#include "game/model/event/PointInt.h"

/// Directions on a map. They are plain numbers, since files and saves hold them and masks use them as bit numbers.
namespace game::Direction {

inline constexpr int NONE = -1;
inline constexpr int LEFT = 0;
inline constexpr int UP = 1;
inline constexpr int RIGHT = 2;
inline constexpr int DOWN = 3;
inline constexpr std::array ALL{LEFT, UP, RIGHT, DOWN};

constexpr bool isValid(int direction) {
    return direction >= LEFT && direction <= DOWN;
}

constexpr int reverse(int direction) {
    return isValid(direction) ? (direction + 2) % 4 : NONE;
}

/// The direction of a step along one axis; NONE for no step. Throws for a diagonal one.
int fromDelta(int dx, int dy);

/// Reads a picture facing such as "FRONT1", "BACK2" or "UP1".
int fromString(std::string_view facing, int fallback = NONE);

/// The neighbouring tile; the tile itself for NONE.
PointInt applyDirectionToPoint(PointInt point, int direction);

}  // namespace game::Direction
