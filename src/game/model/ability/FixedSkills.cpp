/*
 * Turns pairs of id and level into learned skills by looking each id up in the master data, with
 * one overload for active skills and one for abilities.
 */
#include "game/model/ability/FixedSkills.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/service/MasterService.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

// The caller names Record, which decides the kind that fits. A skill of another kind fails the
// cast and is reported like a missing one, and the loop goes on with the next.
template <class Record>
void appendFromMaster(auto& list, const std::vector<FixedSkill>& skills) {
    for (const auto& [id, level] : skills) {
        if (const auto* record = dynamic_cast<const Record*>($master().getSkillById(id))) {
            list.emplace_back(record, level);
        } else {
            Runtime::reportDefect("the master data lack skill " + std::to_string(id));
        }
    }
}

}  // namespace

void appendFixedSkills(std::vector<LearnedSkillUse>& list, const std::vector<FixedSkill>& skills) {
    appendFromMaster<SkillUse>(list, skills);
}

void appendFixedSkills(std::vector<LearnedAbility>& list, const std::vector<FixedSkill>& skills) {
    appendFromMaster<SkillAbility>(list, skills);
}

}  // namespace game
