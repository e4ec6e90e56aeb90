#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/ability/AbilityOtherType.h"
#include "game/model/battler/BattlerParameters.h"
#include "game/model/battler/Tolerance.h"

namespace game {

class Skill;
class SkillAbility;
class SkillAbilityTriggered;
class SkillUse;

/// A skill or ability as one battler has learned it. A plain value: the two subclasses add no data, so a copy into a
/// LearnedSkill loses nothing.
class LearnedSkill {
public:
    const Skill* skill = nullptr;
    int exp = 0;

    /// A level above the skill's highest is lowered to it.
    explicit LearnedSkill(const Skill* skill, int level = 1);

    static int EXP_TO_LEVEL(int exp);
    static int LEVEL_TO_EXP(int level);

    int skillId() const;
    int level() const { return EXP_TO_LEVEL(exp); }
    bool isMaxLevel() const;
    /// Experience gained within the current level.
    int curExp() const;
    /// What the current level takes in all; 0 at the highest level.
    int nextLevelupExp() const;
    /// Never goes beyond the start of the highest level.
    void addExp(int amount);

    /// An individuality shows its level too: "＋2" at level 3.
    std::string name() const;
    bool isAbility() const;
    bool isIndividuality() const;

    void write(DataWriter& writer) const;

    bool operator==(const LearnedSkill&) const = default;
};

/// A learned technique or magic.
class LearnedSkillUse : public LearnedSkill {
public:
    explicit LearnedSkillUse(const SkillUse* skillUse, int level = 1);
    /// The entry must hold an active skill.
    explicit LearnedSkillUse(const LearnedSkill& learned);

    /// Reads a counted list, leaving out entries whose id is no active skill of the master data.
    static std::vector<LearnedSkillUse> readList(DataReader& reader);
    static void writeList(DataWriter& writer, const std::vector<LearnedSkillUse>& list);

    const SkillUse* skillUse() const;
};

/// A learned passive ability or individuality.
class LearnedAbility : public LearnedSkill {
public:
    explicit LearnedAbility(const SkillAbility* ability, int level = 1);
    /// The entry must hold an ability.
    explicit LearnedAbility(const LearnedSkill& learned);

    /// Reads a counted list, leaving out entries whose id is no ability of the master data.
    static std::vector<LearnedAbility> readList(DataReader& reader);
    static void writeList(DataWriter& writer, const std::vector<LearnedAbility>& list);

    const SkillAbility* ability() const;
    /// Null for another kind.
    const SkillAbilityTriggered* triggerAbility() const;

    bool isParameterChange() const;
    bool isTolerance() const;
    bool isTriggered() const { return triggerAbility() != nullptr; }
    bool isOther() const;
    bool isOther(AbilityOtherType type) const;

    /// The ability's changes multiplied by the level; nothing for another kind.
    std::optional<BattlerParameters> paramters() const;
    std::optional<Tolerance> tolerance() const;
    /// The first change as a factor, 1.3 for +30 %; 0 for another kind.
    double changeParameterValue() const;
    double changeToleranceValue() const;
    /// The special effect's value at the level; 0 for another kind.
    double otherTypeValue() const;

    /// A trigger's chance in percent, and how often it may fire, by default at the learned level; -1 for another kind.
    double getRate(std::optional<int> atLevel = {}) const;
    double rate() const { return getRate(); }
    int getLimit(std::optional<int> atLevel = {}) const;

    /// The ability's explanation with "$value" filled in.
    std::string explain() const;
};

}  // namespace game
