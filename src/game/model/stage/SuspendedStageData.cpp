/*
 * Stores three integers without field names or a version check, so read and write must keep the
 * same fields in the same order.
 */
#include "game/model/stage/SuspendedStageData.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

void SuspendedStageData::read(DataReader& reader) {
    stageId = reader.readInt();
    count = reader.readInt();
    floorIndex = reader.readInt();
}

void SuspendedStageData::write(DataWriter& writer) const {
    writer.writeInt(stageId);
    writer.writeInt(count);
    writer.writeInt(floorIndex);
}

}  // namespace game
