#pragma once

#include <memory>

#include "game/model/behavior/SkillUse.h"

namespace game {

/// A magic, paid for in SP.
class SkillMagic : public SkillUse {
public:
    int consumeSp = 0;
    int mainValue = 0;  // by the type: damage, amount healed, divisor of REVIVE and CURSE, delay, state level, rate
    int needMagicalAttack = 0;

    static std::unique_ptr<SkillMagic> parse(const MasterRow& row);

    std::optional<Attribute> getAttribute() const override { return attribute; }
    bool isPhysical() const override { return false; }
    CheckSkillUsableResult checkEnableUsable(const Battler& battler) const override;
};

}  // namespace game
