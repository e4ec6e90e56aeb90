/*
 * Builds the entries of a fusion, whose before and after states start out equal and so show no
 * gain.
 */
#include "game/model/result/GattaiSkillResult.h"

namespace game {

GattaiSkillResultPtr GattaiSkillResult::createBaseSkillResult(const LearnedSkill& learned) {
    return std::make_shared<GattaiSkillResult>(
        GattaiSkillResult{.skillId = learned.skillId(), .beforeLearnedSkill = learned, .afterLearnedSkill = learned});
}

GattaiSkillResultPtr GattaiSkillResult::createNewSkillResult(const LearnedSkill& learned, MemberPtr material) {
    GattaiSkillResultPtr result = createBaseSkillResult(LearnedSkill(learned.skill));
    // Only the level counts, not the material's own experience: level 3 gives 2 points, level 1
    // gives 0.
    result->afterLearnedSkill.exp = learned.level() - 1;
    result->material = std::move(material);
    result->isNew = true;
    return result;
}

}  // namespace game
