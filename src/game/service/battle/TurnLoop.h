#pragma once

#include "game/model/trigger/ActionOrResult.h"
#include "game/model/trigger/Timing.h"
#include "game/service/battle/TurnPresenter.h"

namespace game {

class TriggerCheckResult;

/// The decisions of a battle's turns, on the parties in $battle(). The battle scene and the simulation both run it.
class TurnLoop : public Owner {
public:
    /// The presenter has to outlive the loop.
    explicit TurnLoop(TurnPresenter& presenter) : _presenter(presenter) {}

    /// The abilities that fire before the first turn; then, unless those decided the battle, it is turn 1.
    Future<> beginBattle();
    /// Everybody acts in the order of speed, states run out and the turn's last abilities fire.
    Future<> playTurn();
    /// Lets the battle AI choose for the members first.
    Future<> playAutoTurn();
    /// Counts the turn, sends the supporters home and gathers natural thunder.
    void advanceTurn();
    /// After a continue; the caller goes on with advanceTurn().
    void resume() { isEnd = isSkipThisTurn = autoSelect = false; }

    /// One action with the checks that follow it.
    Future<> processAction(ActionPtr action, std::string firstMessage = "");
    /// Offers a moment to every ability and state. Only WIN_BATTLE is offered once the battle is decided.
    Future<> checkTriggerAndProccessAction(Timing timing, ActionOrResult cause = {});

    /// The battle is decided.
    bool isEnd = false;
    bool isSkipThisTurn = false;
    /// The player has switched automatic battle on; this turn runs automatically.
    bool autoSelect = false;
    bool runningAuto = false;
    BattlerPtr currentBattler;
    ActionResultPtr currentActionResult;

private:
    Future<> playBattlerTurn(BattlerPtr battler);
    void rethink(const MemberPtr& member) const;
    Future<> startAction(ActionPtr action, std::string firstMessage);
    bool isPointless(Action& action) const;
    Future<> checkAfterAction(ActionResultPtr result);
    Future<> checkWinOrLose();
    Future<> fireTrigger(Timing timing, TriggerCheckResult fired);
    Future<> checkLostState();

    TurnPresenter& _presenter;
};

}  // namespace game
