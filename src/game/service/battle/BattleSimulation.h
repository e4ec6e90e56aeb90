#pragma once

#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/model/result/BattleResult.h"
#include "game/service/battle/TurnPresenter.h"

namespace game {

struct SimulatedBattle {
    enum class Outcome { WON, LOST, UNDECIDED };

    Outcome outcome = Outcome::UNDECIDED;
    int turns = 0;
    /// Of a won battle, when they were asked for.
    std::optional<BattleResult> rewards;
};

struct SimulationOptions {
    double hpCorrection = 1;
    int turnLimit = 100;
    /// The winners get their experience, and the stage in play its gold and drops.
    bool givesRewards = false;
    /// Sees every action, in turn.
    std::function<void(const ActionResult&)> onAction;
};

/// Fights a whole automatic battle within the call, by the rules that the battle scene runs and under those of the
/// stage in play. The members keep what they have lost. The companion does not cheer, and a fall to the final boss is a
/// loss.
SimulatedBattle simulateBattle(const MemberList& members, const EnemyPartyInfo& enemies,
                               const SimulationOptions& options = {});

}  // namespace game
