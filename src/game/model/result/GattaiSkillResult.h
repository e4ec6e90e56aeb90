#pragma once

#include <memory>
#include <vector>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {

struct GattaiSkillResult;
/// Shared, because the player picks among the entries of a dry run and hands them back.
using GattaiSkillResultPtr = std::shared_ptr<GattaiSkillResult>;
using GattaiSkillResults = std::vector<GattaiSkillResultPtr>;

/// What a fusion does to one skill or ability.
struct GattaiSkillResult {
    int skillId = 0;
    LearnedSkill beforeLearnedSkill;
    LearnedSkill afterLearnedSkill;
    /// Who brought a new skill, when that is recorded.
    MemberPtr material;
    bool isNew = false;

    static GattaiSkillResultPtr createBaseSkillResult(const LearnedSkill& learned);
    /// A new skill brings one point of experience for each of its levels above the first.
    static GattaiSkillResultPtr createNewSkillResult(const LearnedSkill& learned, MemberPtr material = nullptr);

    int addExp() const { return afterLearnedSkill.exp - beforeLearnedSkill.exp; }
    bool isAddExp() const { return addExp() != 0; }
};

}  // namespace game
