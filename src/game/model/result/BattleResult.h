#pragma once

#include <vector>

#include "game/model/item/DropItem.h"
#include "game/model/item/Item.h"
#include "game/model/result/LevelupResult.h"
#include "game/model/result/ResultStatus.h"

namespace game {

/// An item that a defeated enemy left behind.
struct DropItemResult : DropItem {
    EnemyPtr enemy;

    ItemPtr createItem() const { return Item::create(itemInfoId, 1); }
};

/// The spoils of a won battle.
struct BattleResult {
    int earnedMoney = 0;
    /// For each survivor, before its own bonus.
    double earnedExp = 0;
    /// The survivors' levels and level-ups, in party order.
    std::vector<int> beforeLevels;
    std::vector<LevelupResult> levelup;
    std::vector<DropItemResult> dropItem;
};

/// The result of continuing a lost battle.
struct ContinueResult : OperationResult {
    /// Set only when the crystals fall short.
    int consumeCrystal = 0;
};

}  // namespace game
