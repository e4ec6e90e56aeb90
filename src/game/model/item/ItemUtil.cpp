/*
 * Checks the player's stock against a list of items, and finds the enemies that drop an item.
 */
#include "game/model/item/ItemUtil.h"

#include "game/model/enemy/EnemyInfo.h"
#include "game/model/record/UserData.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"

namespace game {

// An empty list passes.
bool ItemUtil::checkHasItems(const std::vector<Item>& items) {
    return std::ranges::all_of(
        items, [](const Item& item) { return UserData::current().getItemNum(item.itemInfoId()) >= item.num; });
}

// Drops are matched by the id without a level, so books of different levels give the same enemies.
std::vector<const EnemyInfo*> ItemUtil::getDropItemEnemy(const ItemInfo& item) {
    return filtered($master().getAllEnemy(), [&](const EnemyInfo* enemy) {
        return findRow(enemy->dropItems, item.id, &DropItem::itemInfoId) != nullptr;
    });
}

}  // namespace game
