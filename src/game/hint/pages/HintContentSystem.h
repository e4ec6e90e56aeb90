#pragma once

#include <vector>

#include "game/hint/layout/HintContent.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"

namespace game {

class HintBuilder;

/// The pages that explain the game's systems.
struct HintContentSystem {
    HintContentSystem() = delete;

    /// Who carries each of the items, as far as the player has come.
    static HintPage dropItemHint(const std::vector<Item>& items);
    static HintPage explainSupporter();
    static HintPage explainDisassemble();
    static HintPage dailyShop();
    static HintPage rudeLevelup(int townLevel);
    static HintPage buildStageItemHint();
    static HintPage knowledge(const MemberPtr& member);
    static HintPage pirukeHelp();

    /// Adds the sections about the ship and the town's level.
    static void _buildRudeHint(HintBuilder& page, int townLevel);
};

}  // namespace game
