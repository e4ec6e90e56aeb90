#pragma once

#include "game/model/action/Action.h"

namespace game {

struct Tactics;

/// Chooses the actions of members who fight on their own.
class BattleAi {
public:
    BattleAi() = delete;

    /// Null when the member has nothing to choose from.
    static ActionPtr choiceAction(const MemberPtr& member, const Tactics* tactics);
};

}  // namespace game
