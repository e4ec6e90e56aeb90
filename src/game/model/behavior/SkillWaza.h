#pragma once

#include <memory>

#include "game/model/behavior/SkillUse.h"

namespace game {

/// A technique: physical, and paid for in HP.
class SkillWaza : public SkillUse {
public:
    double attackCorrect = 1;  // DAMAGE: factor on the attack; otherwise the main value, such as a guard's hardness
    double consumeHpRate = 0;  // share of the user's maximum HP
    double correctHit = 1;     // factor on the hit rate
    double correctImpact = 1;  // factor on the critical rate

    static std::unique_ptr<SkillWaza> parse(const MasterRow& row);

    std::optional<Attribute> getAttribute() const override { return attribute; }
    bool isPhysical() const override { return true; }
    CheckSkillUsableResult checkEnableUsable(const Battler& battler) const override;
};

}  // namespace game
