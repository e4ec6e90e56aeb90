#pragma once

#include <string>

#include "game/model/Prelude.h"

namespace game {

class ItemInfo;

/// One line of the treasures of a spot.
struct TreasureStatus {
    int treasureType = 0;  ///< a Treasure::TYPE
    std::string item;      ///< a reference name
    int money = 0;
    int crystal = 0;
    int collected = 0;
    int total = 0;

    bool isItem() const;
    bool isMoney() const;
    bool isCrystal() const;
    int notCollect() const { return total - collected; }
    const ItemInfo* itemInfo() const;
    std::string toString() const;
};

/// The events of a spot that give the companion experience.
struct PirukeExpEventStatus {
    int total = 0;
    int completed = 0;

    std::string toString() const;
};

}  // namespace game
