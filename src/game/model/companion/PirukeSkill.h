/*
 * Presents a part of the cheer through the Behavior interface, so that it can be carried out like
 * a skill or an item. PirukeSkillHolder fills the fields and rewrites mainValue for the
 * companion's level whenever it lists the part.
 */
#pragma once

#include <limits>
#include <string>

#include "game/model/behavior/Behavior.h"
#include "game/model/behavior/TargetDefinition.h"

namespace game {

struct StateInfo;

/// One part of the companion's cheer.
class PirukeSkill : public Behavior {
public:
    // Added to pirukeSkillId to form the behaviour's id: part 2 has 80002.
    static constexpr int FIRST_BEHAVIOR_ID = 80000;

    int pirukeSkillId = 0;
    std::string displayName;
    std::string explain;
    TargetDefinition target;
    BehaviorType behaviorType = BehaviorType::HEAL;
    std::string effectId;
    std::string displayMessage;
    std::string animeName = "ouen";
    /// HEAL and ADD_SP: percent of the maximum. REVIVE: divisor of the maximum HP. Curing: the power.
    int mainValue = 0;
    const StateInfo* state = nullptr;
    int stateEffectiveTurn = 0;
    // NaN stands for a rate that was not set. It compares unequal even to itself, so a test for it
    // needs std::isnan.
    double stateChangeRate = std::numeric_limits<double>::quiet_NaN();
    int consumeSkillPoint = 0;

    int getId() const override { return FIRST_BEHAVIOR_ID + pirukeSkillId; }
    const std::string& getName() const override { return displayName; }
    std::optional<BehaviorType> getBehaviorType() const override { return behaviorType; }
    const TargetDefinition& getTargetDefinition() const override { return target; }
    const std::string& getDisplayMessage() const override { return displayMessage; }
    const std::string& getEffectId() const override { return effectId; }
    std::optional<Attribute> getAttribute() const override { return std::nullopt; }
    const std::string& getExplain() const override { return explain; }
};

}  // namespace game
