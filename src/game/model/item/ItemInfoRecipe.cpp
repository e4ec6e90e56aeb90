/*
 * Reads a recipe from its master row: the common item fields, the product and up to six materials.
 */
#include "game/model/item/ItemInfoRecipe.h"

#include "game/model/master/MasterRow.h"
#include "game/service/MasterService.h"

namespace game {

void ItemInfoRecipe::parse(const MasterRow& row) {
    ItemInfo::parse(row);
    row.read("makeItemId", makeItemId);
    row.read("makeNum", makeNum);
    row.read("hintFlag", hintFlag);

    constexpr int MAX_MATERIALS = 6;
    // Without this, parsing a second time would list the materials twice.
    needItems.clear();
    for (int material = 1; material <= MAX_MATERIALS; ++material) {
        const MasterCell& item = row[fmt::format("item:{}", material)];
        const MasterCell& count = row[fmt::format("num:{}", material)];
        // A pair needs both its item and its number, and gaps are skipped.
        if (item.toBool() && count.toBool()) needItems.emplace_back(item.toInt(), count.toInt());
    }
}

const ItemInfo* ItemInfoRecipe::makeItemInfo() const {
    return $master().getItemInfoById(makeItemId);
}

}  // namespace game
