#pragma once

#include <optional>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/battler/BattlerParameters.h"

namespace game {

class SkillAbility;
class SkillUse;

/// One level gained.
struct LevelupResult {
    int level = 0;
    MemberPtr member;
    BattlerParameters prevParameters;
    BattlerParameters currentParameters;
    /// How much of the gain had been added when the level was reached. Unset in dry runs and for seeds.
    std::optional<double> reachExp;
    bool alreadyDisplayed = false;
    /// What the level teaches, if anything.
    const SkillUse* addSkillUse = nullptr;
    const SkillAbility* addAbility = nullptr;
};

}  // namespace game
