/*
 * Reads a usable item's row, the common fields first, then its target from the columns under
 * "target:" and its effect and display values.
 */
#include "game/model/item/ItemInfoUse.h"

#include "game/model/master/MasterRow.h"

namespace game {

void ItemInfoUse::parse(const MasterRow& row) {
    ItemInfo::parse(row);
    targetDefinition = TargetDefinition::parse(row, "target:");
    row.read("effectId", effectId);
    row.read("mainValue", mainValue);
    row.read("displayMessage", displayMessage);
    row.read("isMaterial", isMaterial);
    row.read("icon", icon);
}

}  // namespace game
