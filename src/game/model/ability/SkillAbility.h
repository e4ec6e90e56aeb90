#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/model/ability/AbilityOtherType.h"
#include "game/model/battler/BattlerParameters.h"
#include "game/model/battler/Tolerance.h"
#include "game/model/behavior/Skill.h"
#include "game/model/trigger/Triggered.h"

namespace game {

class Behavior;
class MasterRow;

/// A passive ability of the master data. An individuality is an ability that a creature is born with.
class SkillAbility : public Skill {
public:
    int maxLevel = 0;
    bool isIndividuality = false;

    int getMaxLevel() const override { return maxLevel; }

protected:
    void parseAbilityColumns(const MasterRow& row);
};

/// Changes parameters while its holder meets the requirement.
class SkillAbilityParameterChange : public SkillAbility {
public:
    std::optional<BattlerRequirement> battlerRequirement;
    /// The change per level.
    BattlerParameters parameters;
    /// Flat amounts rather than percentage points.
    bool isAdd = false;

    static std::unique_ptr<SkillAbilityParameterChange> parse(const MasterRow& row);
};

/// Changes resistances while its holder meets the requirement.
class SkillAbilityTolerance : public SkillAbility {
public:
    std::optional<BattlerRequirement> battlerRequirement;
    /// Percentage points per level.
    Tolerance tolerance;

    static std::unique_ptr<SkillAbilityTolerance> parse(const MasterRow& row);
};

/// Grants one of the special effects.
class SkillAbilityOther : public SkillAbility {
public:
    std::optional<AbilityOtherType> abilityOtherType;
    /// Level 1 first.
    std::vector<double> values;

    static std::unique_ptr<SkillAbilityOther> parse(const MasterRow& row);

    /// The last value serves every later level; 0 without any value.
    double getValueByLevel(int level) const;
};

/// Makes its holder act on its own in battle.
class SkillAbilityTriggered : public SkillAbility, public Triggered {
public:
    /// How often it may fire for one holder during a stage, or BY_LEVEL.
    int limit = 0;

    static std::unique_ptr<SkillAbilityTriggered> parse(const MasterRow& row);

    const std::string& displayName() const override { return name; }
    /// The master behaviour of behaviorId, or null.
    const Behavior* behavior() const;
};

}  // namespace game
