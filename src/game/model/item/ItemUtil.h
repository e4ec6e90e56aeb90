#pragma once

#include <vector>

#include "game/model/item/Item.h"

namespace game {

struct EnemyInfo;

class ItemUtil {
public:
    ItemUtil() = delete;

    /// The player holds at least as many of each.
    static bool checkHasItems(const std::vector<Item>& items);
    static std::vector<const EnemyInfo*> getDropItemEnemy(const ItemInfo& item);
};

}  // namespace game
