#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/util/Result.h"

namespace game {

class SkillMagic;

/// Healing with magic outside a battle. A refusal changes nothing, and nothing here saves.
class UseHealMagicHelper {
public:
    UseHealMagicHelper() = delete;

    /// Unset targets leave only the caster's MP to be tested.
    static Result testUse(const Member& caster, const std::optional<MemberList>& targets, const SkillMagic& magic);
    static Result useMagic(Member& caster, const std::optional<MemberList>& targets, const SkillMagic& magic);
};

}  // namespace game
