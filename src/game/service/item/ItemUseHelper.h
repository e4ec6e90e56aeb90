#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"
#include "game/model/util/Result.h"

namespace game {

/// Healing with an item. A refusal changes nothing, and nothing here saves.
class ItemUseHelper {
public:
    ItemUseHelper() = delete;

    static Result testUse(const MemberList& members, const Item& stack);
    /// Takes one from the player's stock.
    static Result useItem(const MemberList& members, const Item& stack);
};

}  // namespace game
