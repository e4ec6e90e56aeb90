/*
 * Joins the learnable record of Skill to the Behavior interface, so that taking a stance can be
 * handled like any other action of a turn. Type and target are fixed, POSE on SELF, instead of
 * being read from the row, and there is no message, effect or attribute.
 */
#pragma once

#include <memory>

#include "game/model/battler/BattlerParameters.h"
#include "game/model/behavior/Behavior.h"
#include "game/model/behavior/Skill.h"

namespace game {

/// A stance.
class SkillPose : public Skill, public Behavior {
public:
    int consumeSp = 0;
    BattlerParameters parameters;  // percentages; the element reductions are added instead
    int maxLevel = 0;
    std::string pirukeAnimeName;

    static std::unique_ptr<SkillPose> parse(const MasterRow& row);

    bool isNoPose() const;

    // Overrides getId of both bases at once, so either view of a stance gives the same id.
    int getId() const override { return id; }
    const std::string& getName() const override { return name; }
    std::optional<BehaviorType> getBehaviorType() const override { return BehaviorType::POSE; }
    const TargetDefinition& getTargetDefinition() const override { return TARGET; }
    const std::string& getDisplayMessage() const override { return NO_TEXT; }
    const std::string& getEffectId() const override { return NO_TEXT; }
    std::optional<Attribute> getAttribute() const override { return std::nullopt; }
    const std::string& getExplain() const override { return explain; }

private:
    static constexpr TargetDefinition TARGET{Range::SELF};
};

}  // namespace game
