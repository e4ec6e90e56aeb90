/*
 * Ties a player's box to its kind in the master data, compares its unlock time with the clock, and
 * saves and loads it.
 */
#include "game/model/treasure/TreasureBox.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/service/MasterService.h"
#include "orvel/time/DateSource.h"

namespace game {

const ItemInfoTreasureBox* TreasureBox::itemInfo() const {
    return $master().getItemInfoById<ItemInfoTreasureBox>(itemInfoId);
}

bool TreasureBox::isUnlocked() const {
    return unlockTime <= DateSource::currentDate();
}

void TreasureBox::read(DataReader& reader) {
    itemInfoId = reader.readInt();
    stageId = reader.readInt();
    // Saves before version 32 hold a single member id here, which becomes a list of one. Reading a
    // list from them would misread the fields that follow.
    memberIds = reader.version() >= 32 ? reader.readVectorInt() : std::vector{reader.readInt()};
    unlockTime = reader.readTime();
}

void TreasureBox::write(DataWriter& writer) const {
    writer.writeInt(itemInfoId);
    writer.writeInt(stageId);
    writer.writeVectorInt(memberIds);
    writer.writeTime(unlockTime);
}

}  // namespace game
