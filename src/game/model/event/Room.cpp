/*
 * Finds a room's exit by side and turns its offset along that side into a tile of the whole map,
 * or gives nothing when the side is not valid or the exit is closed to the entry side.
 */
#include "game/model/event/Room.h"

#include <utility>

namespace game {

const RoomRoute* Room::getRoute(int side) const {
    switch (side) {
        case Direction::LEFT: return &leftRoute;
        case Direction::UP: return &upRoute;
        case Direction::RIGHT: return &rightRoute;
        case Direction::DOWN: return &downRoute;
        default: return nullptr;
    }
}

RoomRoute* Room::getRoute(int side) {
    return const_cast<RoomRoute*>(std::as_const(*this).getRoute(side));
}

std::optional<PointInt> Room::getExit(int side, int entrySide) const {
    const RoomRoute* route = getRoute(side);
    if (!route || !route->isEnable(entrySide)) return std::nullopt;
    const TileRect area = tiles();
    switch (side) {
        case Direction::LEFT: return PointInt{area.x, area.y + route->exit};
        case Direction::UP: return PointInt{area.x + route->exit, area.y};
        // The last column still belongs to the room, hence the minus 1: x 2 and width 9 cover
        // columns 18 to 26.
        case Direction::RIGHT: return PointInt{area.x + width - 1, area.y + route->exit};
        default: return PointInt{area.x + route->exit, area.y + height - 1};
    }
}

}  // namespace game
