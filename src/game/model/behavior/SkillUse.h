#pragma once

#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/behavior/Behavior.h"
#include "game/model/behavior/Skill.h"
#include "game/model/behavior/SkillLevelBonus.h"
#include "game/model/result/CheckSkillUsableResult.h"

namespace game {

struct StateInfo;

/// An active skill. The plain attack and the other built-ins are of this class; the tables hold SkillWaza and
/// SkillMagic.
class SkillUse : public Skill, public Behavior {
public:
    static constexpr int MAX_LEVEL_BONUSES = 10;

    TargetDefinition target;
    std::optional<BehaviorType> behaviorType;
    std::string displayMessage;
    std::string effectId;
    double correctSpeed = 1;  // factor on the user's speed in the turn order
    std::optional<Attribute> attribute;
    const StateInfo* state = nullptr;
    int stateEffectiveTurn = 0;  // 255 is not varied at random
    double stateChangeRate = 0;  // percent; also the base rate of DEATH and CURSE
    const StateInfo* selfState = nullptr;
    int selfStateEffectiveTurn = 0;
    double selfStateChangeRate = 0;
    bool noMove = false;           // the user plays no motion
    bool noNumber = false;         // healed amounts are not shown
    std::string pronounceRefName;  // the skill that a PRONOUNCE skill queues
    double absorbHp = 0;           // share of the damage that returns to the user
    double absorbMp = 0;
    std::vector<SkillLevelBonus> levelBonus;  // entry n applies from level n + 2

    int getId() const override { return id; }
    const std::string& getName() const override { return name; }
    std::optional<BehaviorType> getBehaviorType() const override { return behaviorType; }
    const TargetDefinition& getTargetDefinition() const override { return target; }
    const std::string& getDisplayMessage() const override { return displayMessage; }
    const std::string& getEffectId() const override { return effectId; }
    std::optional<Attribute> getAttribute() const override { return std::nullopt; }
    const std::string& getExplain() const override { return explain; }

    int maxLevel() const { return static_cast<int>(levelBonus.size()) + 1; }
    int getMaxLevel() const override { return maxLevel(); }
    virtual bool isPhysical() const { return behaviorType == BehaviorType::ATTACK; }

    /// SUCCESS, or the first reason why the battler may not use the skill now.
    virtual CheckSkillUsableResult checkEnableUsable(const Battler& battler) const;

protected:
    void readSkillUseColumns(const MasterRow& row);
};

}  // namespace game
