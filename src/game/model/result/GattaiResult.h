#pragma once

#include <vector>

#include "game/model/result/GattaiSkillResult.h"
#include "game/model/result/ResultStatus.h"

namespace game {

/// What strengthening and evolution have in common.
class GattaiResult : public OperationResult {
public:
    MemberPtr base;
    MemberList materials;
    /// What the base will hold afterwards, individualities aside.
    GattaiSkillResults skills;
    GattaiSkillResults abilities;
    /// The entries of those two lists that the base brought itself.
    GattaiSkillResults baseSkills;
    GattaiSkillResults baseAbilities;
    int consumeMoney = 0;

    GattaiResult(MemberPtr base, MemberList materials);
    virtual ~GattaiResult() = default;

    bool isOverSkillUseNum() const;
    bool isOverAbilityNum() const;
    bool isShortOfMoney() const;
    /// A material has left the roster.
    bool containsMissingMember() const;
    /// Neither a success nor something that choosing which skills to keep would settle.
    bool isErrorExcludesOverSkillAndAbility() const;

    GattaiSkillResultPtr getSkillResult(const Skill* skill) const;
    /// Skills first, then abilities.
    GattaiSkillResults getNewLearnSkillResult() const;
    GattaiSkillResults getAddExpSkillResult() const;
    bool addedNewSkillUse() const;
    bool addedNewAbility() const;
    bool addedExpSkillUse() const;
    bool addedExpAbility() const;

    /// The lists that the fused creature gets.
    virtual std::vector<LearnedSkillUse> createSkillUses() const;
    virtual std::vector<LearnedAbility> createAbilities() const;

protected:
    /// Whose slots the skills must fit into.
    virtual const Member& fusedMember() const { return *base; }
};

}  // namespace game
