/*
 * Checks and indexes a loaded map, answers lookups of its rooms, spots and routes, and saves it as
 * compressed JSON. Room lookups go through an index by grid position and not through the room
 * list, so init has to run before them. Reach types are worked out once, together with that index.
 */
#include "game/model/event/MapEvent.h"

#include <algorithm>

#include "game/model/event/MapEventUtil.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/world/Spot.h"
#include "game/model/world/SpotRoute.h"
#include "game/tmx/TmxMap.h"
#include "platform/core/Json.h"
#include "platform/io/Zlib.h"

namespace game {
namespace {

// Compares addresses, not positions, so it relies on routes holding the map's own Spot objects. A
// copy of a spot at the same tile would not match.
bool endsIn(const SpotRoute& route, const Spot& spot) {
    return route.spots[0].get() == &spot || route.spots[1].get() == &spot;
}

// The result may lie outside the grid: LEFT of room (0, 0) is (-1, 0). Lookups in the index simply
// find nothing there.
PointInt neighbourOf(const Room& room, int side) {
    return Direction::applyDirectionToPoint({room.x, room.y}, side);
}

}  // namespace

void MapEvent::setPlayerPosition(PointInt tile, int direction) {
    startX = tile.x;
    startY = tile.y;
    info.startDirection = direction;
}

void MapEvent::init(const TmxMap& tileMap) {
    // Only a damaged file puts an event where no tile is: it could never be met, and the stage never ended.
    for (const EventPtr& event : events) {
        if (event->x < 0 || event->y < 0 || event->x >= tileMap.width || event->y >= tileMap.height)
            throw FormatError(fmt::format("{}: event {} lies outside the map", fileName, event->id));
    }
    // The world map's taller rooms are counted in field rooms too, which keeps them all.
    const TileRect grid{0, 0, tileMap.width / Room::FIELD_SIZE, tileMap.height / Room::FIELD_SIZE};
    std::erase_if(rooms, [&](const RoomPtr& room) { return !grid.contains({room->x, room->y}); });
    // The exchange sets the flag and returns its old value, so only the first call builds the
    // index.
    if (!std::exchange(_roomsIndexed, true)) indexRooms();
}

void MapEvent::indexRooms() {
    // If two rooms share a position, the later one in the list is kept in the index.
    for (const RoomPtr& room : rooms) _roomIndex[{room->x, room->y}] = {room};
    // The passes must stay separate. Judging a room needs all its neighbours in the index, and the
    // last pass needs the reachable rooms already marked. BORDERING does not count as REACHABLE
    // there, so the mark spreads by one room only.
    for (auto& [position, entry] : _roomIndex) {
        entry.reachType = isUnreachable(*entry.room) ? UNREACHABLE : REACHABLE;
    }
    for (auto& [position, entry] : _roomIndex) {
        if (entry.reachType == UNREACHABLE && !entry.room->mmInvisible && bordersReachableRoom(*entry.room)) {
            entry.reachType = BORDERING;
        }
    }
}

bool MapEvent::isUnreachable(const Room& room) const {
    return std::ranges::none_of(Direction::ALL, [&](int side) {
        const auto [column, row] = neighbourOf(room, side);
        const RoomPtr neighbour = getRoom(column, row);
        // The exit that matters belongs to the neighbour and faces this room: for the neighbour on
        // the LEFT it is its RIGHT route. A room without neighbours is therefore unreachable.
        return neighbour && neighbour->getRoute(Direction::reverse(side))->isEnable(Direction::NONE);
    });
}

bool MapEvent::bordersReachableRoom(const Room& room) const {
    return std::ranges::any_of(Direction::ALL, [&](int side) {
        const auto [column, row] = neighbourOf(room, side);
        return getReachType(column, row) == REACHABLE;
    });
}

RoomPtr MapEvent::getRoom(int column, int row) const {
    const auto found = _roomIndex.find({column, row});
    return found == _roomIndex.end() ? nullptr : found->second.room;
}

RoomPtr MapEvent::getRoomByPoint(int x, int y) const {
    // The world map has rooms of their own width and height, while other maps use square ones.
    if (isStageSelectFile()) return getRoom(x / Room::WORLD_WIDTH, y / Room::WORLD_HEIGHT);
    return getRoom(x / Room::FIELD_SIZE, y / Room::FIELD_SIZE);
}

int MapEvent::getReachType(int column, int row) const {
    const auto found = _roomIndex.find({column, row});
    // A position without a room counts as unreachable, so bordersReachableRoom can ask about
    // places beyond the edge.
    return found == _roomIndex.end() ? UNREACHABLE : found->second.reachType;
}

std::shared_ptr<Spot> MapEvent::getSpotByPoint(int x, int y) const {
    const auto found = std::ranges::find_if(spots, [&](const auto& spot) { return spot->x == x && spot->y == y; });
    return found == spots.end() ? nullptr : *found;
}

std::shared_ptr<SpotRoute> MapEvent::findRoute(const Spot& from, const Spot& to) const {
    // Without this test, a route that ends in the spot would pass both checks below.
    if (&from == &to) return nullptr;
    for (const auto& route : routes) {
        if (endsIn(*route, from) && endsIn(*route, to)) return route;
    }
    return nullptr;
}

std::vector<std::shared_ptr<SpotRoute>> MapEvent::findRoutes(const Spot& spot) const {
    std::vector<std::shared_ptr<SpotRoute>> found;
    for (const auto& route : routes) {
        if (endsIn(*route, spot)) found.push_back(route);
    }
    return found;
}

void MapEvent::read(DataReader& reader) {
    constexpr std::string_view SOURCE = "a saved map";
    const Bytes block = zlibUncompress(reader.readByteArray(), SOURCE);
    // Undoes write from the outside in: the outer array holds compressed data, which unpacks to a
    // second array holding the JSON text.
    const Bytes text = ByteReader(block).readByteArray();
    MapEventUtil::fromJSON(parseJson(asText(text), SOURCE), *this);
}

void MapEvent::write(DataWriter& writer) const {
    // This must come before toJson, so that changes made by listeners, such as a new
    // startupScript, get into the save.
    sigBeforeWrite.dispatch();
    DataWriter block;
    block.writeByteArray(asBytes(MapEventUtil::toJson(*this)));
    // The block is a bare byte array, without the version with which a stream begins.
    writer.writeByteArray(zlibCompress(ByteView(block.getByteArray()).subspan(sizeof(int32_t))));
}

}  // namespace game
