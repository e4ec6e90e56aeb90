/*
 * Fills the common item fields from a master row. Ids go through setId so that both stay in step:
 * 1020005 gives id 20005.
 */
#include "game/model/item/ItemInfo.h"

#include "game/model/master/MasterRow.h"

namespace game {

void ItemInfo::setId(int newRawId) {
    rawId = newRawId;
    id = rawId % LEVEL_STEP;
}

void ItemInfo::parse(const MasterRow& row) {
    setId(row["id"].toInt());
    row.read("price", price);
    row.read("name", name);
    row.read("refName", refName);
    row.read("explain", explain);
}

}  // namespace game
