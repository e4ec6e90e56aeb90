/*
 * Reads and writes the resume position, whose written size must stay the same however many rooms
 * were opened. Unused room slots are therefore filled with a marker key, which reading drops
 * again.
 */
#include "game/model/progress/PlayerPosition.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

void PlayerPosition::read(DataReader& reader) {
    enable = reader.readBoolean();
    x = reader.readInt();
    y = reader.readInt();
    direction = reader.readInt();
    // Older saves end earlier: the direction came from comes with version 59, the room slots with
    // version 60.
    fromDirection = reader.version() >= 59 ? reader.readInt() : Direction::NONE;

    openedRooms.clear();
    if (reader.version() < 60) return;
    for (size_t slot = 0; slot < MAX_OPENED_ROOMS; ++slot) {
        if (const uint32_t room = reader.readUnsignedInt(); room != OUT_OF_RANGE_ROOM) openedRooms.push_back(room);
    }
}

void PlayerPosition::write(DataWriter& writer) const {
    writer.writeBoolean(enable);
    writer.writeInt(x);
    writer.writeInt(y);
    writer.writeInt(direction);
    writer.writeInt(fromDirection);
    // With three rooms opened, 17 slots get the marker. Only the first twenty rooms are written.
    for (size_t slot = 0; slot < MAX_OPENED_ROOMS; ++slot) {
        writer.writeUnsignedInt(slot < openedRooms.size() ? openedRooms[slot] : OUT_OF_RANGE_ROOM);
    }
}

}  // namespace game
