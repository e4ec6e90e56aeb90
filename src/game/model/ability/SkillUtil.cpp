/*
 * Answers whether a skill may be passed on and whether a list holds a skill id, and converts lists
 * of learned skills between the plain type and the typed ones through one shared template.
 */
#include "game/model/ability/SkillUtil.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"

namespace game {

namespace {

// Builds a new list in the same order by constructing each To from one From. Duplicates are kept
// and an empty list gives an empty one.
template <class To, class From>
std::vector<To> convertLearned(const std::vector<From>& list) {
    std::vector<To> converted;
    for (const From& learned : list) converted.emplace_back(learned);
    return converted;
}

}  // namespace

// The cast yields null for a null skill and for one that is not a SkillAbilityOther, so both count
// as learnable. Only the two ability kinds named here are refused.
bool SkillUtil::isLearnableSkill(const Skill* skill) {
    const auto* other = dynamic_cast<const SkillAbilityOther*>(skill);
    return !other || (other->abilityOtherType != AbilityOtherType::SKILL_LEARN_MATERIAL &&
                      other->abilityOtherType != AbilityOtherType::JOB_SKILL_LEARN);
}

bool SkillUtil::containsSkillUse(const std::vector<LearnedSkillUse>& skillUses, int skillId) {
    return std::ranges::count(skillUses, skillId, &LearnedSkill::skillId) > 0;
}

bool SkillUtil::containsAbility(const std::vector<LearnedAbility>& abilities, int skillId) {
    return std::ranges::count(abilities, skillId, &LearnedSkill::skillId) > 0;
}

std::vector<LearnedSkill> SkillUtil::learnedSkillsVectorToArray(const std::vector<LearnedSkillUse>& skillUses) {
    return convertLearned<LearnedSkill>(skillUses);
}

std::vector<LearnedSkill> SkillUtil::learnAbilitiesVectorToArray(const std::vector<LearnedAbility>& abilities) {
    return convertLearned<LearnedSkill>(abilities);
}

std::vector<LearnedSkillUse> SkillUtil::arrayToLearnedSkillVector(const std::vector<LearnedSkill>& skills) {
    return convertLearned<LearnedSkillUse>(skills);
}

std::vector<LearnedAbility> SkillUtil::arrayToLearnedAbilityVector(const std::vector<LearnedSkill>& skills) {
    return convertLearned<LearnedAbility>(skills);
}

}  // namespace game
