#pragma once

#include <vector>

#include "game/model/ability/LearnedSkill.h"

namespace game {

/// Questions about skills and lists of learned skills.
class SkillUtil {
public:
    SkillUtil() = delete;

    /// Whether a fusion may pass the skill on.
    static bool isLearnableSkill(const Skill* skill);
    static bool containsSkillUse(const std::vector<LearnedSkillUse>& skillUses, int skillId);
    static bool containsAbility(const std::vector<LearnedAbility>& abilities, int skillId);

    /// The choice windows take and answer lists of plain learned skills.
    static std::vector<LearnedSkill> learnedSkillsVectorToArray(const std::vector<LearnedSkillUse>& skillUses);
    static std::vector<LearnedSkill> learnAbilitiesVectorToArray(const std::vector<LearnedAbility>& abilities);
    static std::vector<LearnedSkillUse> arrayToLearnedSkillVector(const std::vector<LearnedSkill>& skills);
    static std::vector<LearnedAbility> arrayToLearnedAbilityVector(const std::vector<LearnedSkill>& skills);
};

}  // namespace game
