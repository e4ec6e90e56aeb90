#pragma once

#include <string>
#include <vector>

#include "game/model/behavior/SkillLevelBonus.h"

namespace game {

class SkillUse;

/// The bonuses that an active skill gains level by level.
class SkillUseUtil {
public:
    SkillUseUtil() = delete;

    /// The bonuses of one type gained at levels 2 to `level`.
    static std::vector<SkillLevelBonus> getLevelBonus(const SkillUse* skill, int level, SkillLevelBonusType type);
    static double getLevelBonusSum(const SkillUse* skill, int level, SkillLevelBonusType type);
    static double getLevelBonusMultiply(const SkillUse* skill, int level, SkillLevelBonusType type, double start);

    /// The percentage of damage that a guard of this hardness takes away.
    static int getGuardDamageDecValue(double hardness);
    /// Describes the bonus gained at exactly this level; empty when there is none.
    static std::string createSkillBonusExplain(const SkillUse* skill, int level);
};

}  // namespace game
