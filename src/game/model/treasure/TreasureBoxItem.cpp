/*
 * Settles which main stage a box item stands for, and saves the item as its item id followed by
 * that stage id.
 */
#include "game/model/treasure/TreasureBoxItem.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageUtil.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/service/MasterService.h"

namespace game {

void TreasureBoxItem::setStageId(int stageId) {
    _stageId = stageId;
    const Stage* stage = $master().getStageById(stageId);
    // An unknown id or a main stage stays as given.
    if (!stage || stage->isMainStage()) return;

    // With no stage for the level, the last of the main stages stands in; if there are none
    // either, the given id remains.
    if (const Stage* sameLevel = SubStageUtil::getStageByLevel(stage->aimLevel)) {
        _stageId = sameLevel->id;
    } else if (const auto mainStages = $master().getAllStage(""); !mainStages.empty()) {
        _stageId = mainStages.back()->id;
    }
}

const ItemInfoTreasureBox* TreasureBoxItem::info() const {
    return dynamic_cast<const ItemInfoTreasureBox*>(itemInfo());
}

void TreasureBoxItem::read(DataReader& reader) {
    // The reads follow the order of `write`. The stage was settled before saving, so it is
    // assigned directly.
    setItemInfoId(reader.readInt());
    _stageId = reader.readInt();
}

void TreasureBoxItem::write(DataWriter& writer) const {
    writer.writeInt(itemInfoId());
    writer.writeInt(_stageId);
}

}  // namespace game
