/*
 * Keeps the seen rooms of a map as a list of packed keys, without duplicates as long as rooms are
 * added through setVisible.
 */
#include "game/model/progress/MiniMapStatus.h"

#include "game/model/event/MapEvent.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/util/Lists.h"

namespace game {

bool MiniMapStatus::isVisible(int x, int y) const {
    return contains(visibleRooms, xyValue(x, y));
}

// The neighbours are looked at even when the room itself was known, but the result speaks of the
// room alone. They are marked without the map, so the marking stops one step away.
bool MiniMapStatus::setVisible(int x, int y, const MapEvent* map) {
    const bool isNew = !isVisible(x, y);
    if (isNew) visibleRooms.push_back(xyValue(x, y));
    if (!map) return isNew;

    for (const PointInt cell : {PointInt{x + 1, y}, PointInt{x - 1, y}, PointInt{x, y + 1}, PointInt{x, y - 1}}) {
        const RoomPtr room = map->getRoom(cell.x, cell.y);
        if (!room || room->mmInvisible || room->mmInvisible2) continue;
        if (map->getReachType(room->x, room->y) != MapEvent::REACHABLE) setVisible(room->x, room->y);
    }
    return isNew;
}

// Undoes xyValue: the key 131075 is 2 * 65536 + 3, so x is 3 and y is 2.
bool MiniMapStatus::setVisibleXY(uint32_t roomKey, const MapEvent* map) {
    return setVisible(static_cast<int>(roomKey & 0xFFFF), static_cast<int>(roomKey >> 16), map);
}

void MiniMapStatus::read(DataReader& reader) {
    visibleRooms = reader.readItems<uint32_t>();
}

void MiniMapStatus::write(DataWriter& writer) const {
    writer.writeItems(visibleRooms);
}

}  // namespace game
