#pragma once

#include "game/model/Prelude.h"
#include "game/model/action/ActionResult.h"
#include "orvel/async/Future.h"

namespace game {

/// Shows what the TurnLoop decides. The loop waits for every future; as it stands here, nothing takes any time.
class TurnPresenter {
public:
    struct LostStates {
        BattlerPtr battler;
        std::vector<State> states;
    };

    virtual ~TurnPresenter() = default;

    virtual void showTurnStart() {}
    /// Before an action, with a trigger's line or nothing; and with nothing after the action's checks.
    virtual void resetMessage(const std::string& /*firstLine*/) {}
    virtual Future<> showAction(ActionResultPtr) { return {}; }
    virtual Future<> showBurn(BattlerPtr, int /*damage*/) { return {}; }
    /// The lists are never empty.
    virtual Future<> showEnemyDeaths(BattlerList) { return {}; }
    virtual Future<> showMemberDeaths(BattlerList) { return {}; }
    virtual Future<> showLostStates(std::vector<LostStates>) { return {}; }
    /// The back row has just become the front row.
    virtual Future<> showBackToFront() { return {}; }

    /// The battle is decided. What these start goes on by itself while the loop unwinds.
    virtual void onWin() {}
    virtual void onLose() {}
    /// The party has fallen to the final boss, and the story goes on.
    virtual Future<> playScriptedLoss() { return {}; }
};

}  // namespace game
