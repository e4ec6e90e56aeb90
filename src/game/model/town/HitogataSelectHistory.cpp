/*
 * Saves a resident as name, job reference name and level, with no version check, so both methods
 * must keep this order.
 */
#include "game/model/town/HitogataSelectHistory.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

void HitogataSelectHistory::read(DataReader& reader) {
    name = reader.readUTF();
    jobRefName = reader.readUTF();
    level = reader.readInt();
}

void HitogataSelectHistory::write(DataWriter& writer) const {
    writer.writeUTF(name);
    writer.writeUTF(jobRefName);
    writer.writeInt(level);
}

}  // namespace game
