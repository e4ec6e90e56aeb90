#pragma once

#include <vector>

#include "game/model/item/Item.h"
#include "game/model/item/ItemInfo.h"

namespace game {

/// What a blacksmith makes, and of what. `price` is the gold that one crafting costs.
class ItemInfoRecipe : public ItemInfo {
public:
    int makeItemId = 0;
    int makeNum = 1;
    std::vector<Item> needItems;
    int hintFlag = 0;  ///< the global flag that reveals where the materials drop

    void parse(const MasterRow& row) override;
    const ItemInfo* makeItemInfo() const;
};

}  // namespace game
