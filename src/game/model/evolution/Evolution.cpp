/*
 * Sorts a recipe's reward skills by their type and tests which jobs may use the recipe.
 */
#include "game/model/evolution/Evolution.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/service/MasterService.h"
#include "platform/core/Error.h"

namespace game {

void Evolution::addSkill(int skillId) {
    const Skill* skill = $master().getSkillById(skillId);
    // A null skill fails both casts and so ends in the same throw as a skill of another type.
    if (const auto* skillUse = dynamic_cast<const SkillUse*>(skill)) {
        skills.push_back(skillUse);
    } else if (const auto* ability = dynamic_cast<const SkillAbility*>(skill)) {
        abilities.push_back(ability);
    } else {
        throw IllegalOperationError("不正なスキルIDです " + std::to_string(skillId));
    }
}

// Compares addresses, so a copy of a Job would not match.
bool Evolution::hasBaseJob(const Job* candidate) const {
    return std::ranges::find(baseJobs, candidate) != baseJobs.end();
}

}  // namespace game
