/*
 * Converts between direction numbers, tile steps and the facing texts of pictures.
 */
#include "game/model/event/Direction.h"

#include "game/model/Prelude.h"
#include "platform/core/Error.h"

namespace game {

int Direction::fromDelta(int dx, int dy) {
    if (dx != 0 && dy != 0) throw Error("どちらかは0でなければなりません。");
    // Only the sign counts, and y grows downwards: a dy of -3 gives UP.
    if (dy != 0) return dy < 0 ? UP : DOWN;
    if (dx != 0) return dx < 0 ? LEFT : RIGHT;
    return NONE;
}

int Direction::fromString(std::string_view facing, int fallback) {
    // Only the start of the text is compared, so the frame number does not matter: "BACK2" gives
    // UP.
    if (facing.starts_with("UP") || facing.starts_with("BACK")) return UP;
    if (facing.starts_with("DOWN") || facing.starts_with("FRONT")) return DOWN;
    if (facing.starts_with("LEFT")) return LEFT;
    if (facing.starts_with("RIGHT")) return RIGHT;
    return fallback;
}

PointInt Direction::applyDirectionToPoint(PointInt point, int direction) {
    switch (direction) {
        case LEFT: return {point.x - 1, point.y};
        case UP: return {point.x, point.y - 1};
        case RIGHT: return {point.x + 1, point.y};
        case DOWN: return {point.x, point.y + 1};
        // NONE and numbers outside the four directions leave the point where it is.
        default: return point;
    }
}

}  // namespace game
