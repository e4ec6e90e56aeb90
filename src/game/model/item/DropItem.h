#pragma once

#include <string>

#include "game/model/Prelude.h"

namespace game {

class ItemInfo;

/// One entry of an enemy's drop list.
struct DropItem {
    int itemInfoId = 0;
    int rate = 0;  ///< out of 10,000

    const ItemInfo* itemInfo() const;
    std::string toString() const;
};

}  // namespace game
