/*
 * Looks up a treasure's item in the master data, and moves the treasure to and from its saved form
 * of eight values in a fixed order.
 */
#include "game/model/event/Treasure.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/service/MasterService.h"

namespace game {

const ItemInfo* Treasure::getItem() const {
    return isItem() ? $master().getItemInfoByRefName(item) : nullptr;
}

// Must follow the order of write, which differs from JSON_FIELDS: pictType comes before
// treasureType. The image fields keep the values they had.
void Treasure::read(DataReader& reader) {
    id = reader.readInt();
    x = reader.readInt();
    y = reader.readInt();
    item = reader.readUTF();
    pictType = reader.readInt();
    treasureType = reader.readInt();
    money = reader.readInt();
    crystal = reader.readInt();
}

void Treasure::write(DataWriter& writer) const {
    writer.writeInt(id);
    writer.writeInt(x);
    writer.writeInt(y);
    writer.writeUTF(item);
    writer.writeInt(pictType);
    writer.writeInt(treasureType);
    writer.writeInt(money);
    writer.writeInt(crystal);
}

}  // namespace game
