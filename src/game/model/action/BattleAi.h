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
    /// Scores a candidate by a dry run, and notes its cost and predicted defeats in it.
    static double evaluate(const ActionPtr& candidate, const Tactics* tactics);
};

}  // namespace game
