#pragma once

#include <optional>

#include "game/model/battler/BattlerFwd.h"

namespace game {

class Behavior;
class SkillMagic;
class SkillWaza;

/// The formulas of battle.
class BattleLogic {
public:
    BattleLogic() = delete;

    /// What the skill costs the battler at the given skill level, by default at its own.
    static int getConsumeHp(const SkillWaza& waza, const Battler& battler, std::optional<int> level = {});
    static int getConsumeMp(const SkillMagic& magic, const Battler& battler, std::optional<int> level = {});

    /// The factor on an enemy's wish to use the behaviour as the battle stands.
    static double calculateCandidateWeightHosei(const Behavior& behavior);
};

}  // namespace game
