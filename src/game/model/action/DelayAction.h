#pragma once

#include "game/model/action/Action.h"

namespace game {

/// An action that waits some turns: a pronounced skill or natural thunder. Its subject is a copy of the caster.
class DelayAction : public Action {
public:
    int count = 0;                                // turns left; it acts at 0 or less
    const SkillUse* pronounceSkillUse = nullptr;  // the skill that queued it; null for natural thunder
    BattlerPtr callBattler;                       // the caster itself

    using Action::Action;
};

}  // namespace game
