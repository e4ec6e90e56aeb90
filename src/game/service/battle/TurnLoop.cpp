/*
 * Runs a battle turn by turn: each battler acts in order of speed, and burns, deaths,
 * reinforcements and the outcome are settled after its action. BattleService applies the rules,
 * the presenter shows each step and is awaited before the next, and triggers are checked at fixed
 * points between. isEnd stops the battle, isSkipThisTurn only the remaining battlers of the turn.
 * The caller runs beginBattle() once, then plays turns with advanceTurn() between them for as long
 * as isEnd is false.
 */
#include "game/service/battle/TurnLoop.h"

#include "game/model/action/BattleAi.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/trigger/TriggerChecker.h"
#include "game/model/trigger/Triggered.h"
#include "game/service/BattleService.h"
#include "game/service/LogService.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

// An enemy at the back does nothing, one at the front chooses again, and anyone else attacks.
void replaceBehavior(Action& action) {
    const EnemyPtr enemy = action.subject->asEnemy();
    if (enemy && enemy->isBack) {
        action.behavior = SkillHolder::NONE();
        return;
    }
    action.behavior = enemy ? enemy->choiceBehavior(action.behavior) : SkillHolder::ATTACK();
    // The target was chosen for the old behavior and need not suit the new one.
    action.choicedTargetBattler = nullptr;
}

/// At the other timings the checks of the action that set the trigger off are still to come.
bool needsOwnChecks(Timing timing) {
    return timing == Timing::BEFORE_FIRST_TURN || timing == Timing::AFTER_WIN_LOSE_CHECK ||
           timing == Timing::BEFORE_START_TURN || timing == Timing::BEFORE_END_TURN;
}

}  // namespace

Future<> TurnLoop::beginBattle() {
    co_await checkTriggerAndProccessAction(Timing::BEFORE_FIRST_TURN);
    if (isEnd) co_return;
    BattleService& battle = $battle();
    battle.turn = 1;
    if (!battle.occurNaturalThunder()) co_return;
    // Fills the first three turns with thunder, one call for each. The first turn may get no bolt,
    // the other two get at least one.
    battle.addNaturalThunderAction(1, RandomUtil::generateInt(0, 2));
    battle.addNaturalThunderAction(2, RandomUtil::generateInt(1, 2));
    battle.addNaturalThunderAction(3, RandomUtil::generateInt(1, 2));
}

Future<> TurnLoop::playTurn() {
    $battle().sigStartTurn.dispatch();
    _presenter.showTurnStart();
    $log().strong(std::to_string($battle().turn) + "ターンめ\n");
    co_await checkTriggerAndProccessAction(Timing::BEFORE_START_TURN);
    if (isEnd) co_return;

    // The order is fixed at the start of the turn, so a battler who joins later waits for the next
    // one, and one who has died since is passed over.
    for (const BattlerPtr& battler : $battle().sortAliveBattlersBySpeed()) {
        if (isSkipThisTurn) break;
        if (battler->isAlive()) co_await playBattlerTurn(battler);
        if (isEnd) co_return;
    }
    // Reset here so that the next turn is played. A skipped turn still loses its states and fires
    // its closing triggers.
    isSkipThisTurn = false;
    co_await checkLostState();
    co_await checkTriggerAndProccessAction(Timing::BEFORE_END_TURN);
}

Future<> TurnLoop::playAutoTurn() {
    runningAuto = true;
    $battle().memberParty->selectActionWithAuto();
    return playTurn();
}

// Supporters stay for one turn. New thunder is queued three counts ahead because the turns before
// are already filled: what is added on entering turn 2 falls in turn 4.
void TurnLoop::advanceTurn() {
    BattleService& battle = $battle();
    ++battle.turn;
    battle.memberParty->supporter = nullptr;
    battle.memberParty->specialSupporter = nullptr;
    if (battle.occurNaturalThunder()) battle.addNaturalThunderAction(3, RandomUtil::generateInt(1, 3));
}

Future<> TurnLoop::playBattlerTurn(BattlerPtr battler) {
    currentBattler = battler;
    if (battler->isMember()) rethink(battler->asMember());
    co_await checkTriggerAndProccessAction(Timing::BEFORE_ACTION, battler->currentAction);
    // The number of actions is read once, but each round checks again, since an action or a
    // trigger may have ended the battle, cut the turn short or disabled the battler.
    for (int left = battler->getActionTime(); left > 0 && !isEnd && !isSkipThisTurn && battler->isActive(); --left) {
        // A delayed action that found no target is still queued, and is tried again as it is.
        const bool isDelayed = !battler->isMember() && !battler->isEnemy();
        // With two actions, the first round plays the planned one; the second finds it processed
        // and prepares another.
        if (battler->currentAction->isProccessed && !isDelayed) battler->prepareAction();
        co_await processAction(battler->currentAction);
        if (isDelayed) break;
    }
}

// Chooses again for members that the game controls, because the battle has changed since the turn
// began. If the AI offers nothing, the earlier choice stays.
void TurnLoop::rethink(const MemberPtr& member) const {
    const SkillUse* skill = member->currentAction->behaviorAsSkillUse();
    // A quick or a slow skill has set the member's place in the turn, so it stands.
    if (!skill || skill->correctSpeed != 1 || !member->isActive() || !(runningAuto || member->isSupporter())) return;
    if (const ActionPtr action = BattleAi::choiceAction(member, member->myTactics())) member->currentAction = action;
}

Future<> TurnLoop::processAction(ActionPtr action, std::string firstMessage) {
    co_await startAction(action, std::move(firstMessage));
    if (!isEnd) co_await checkAfterAction(currentActionResult);
    if (!isEnd) _presenter.resetMessage("");
}

// The action is judged only now, when it is about to run, as earlier battlers may have made it
// pointless. The result is kept in currentActionResult for the checks that follow.
Future<> TurnLoop::startAction(ActionPtr action, std::string firstMessage) {
    _presenter.resetMessage(firstMessage);
    if (isPointless(*action)) replaceBehavior(*action);
    action->subject->currentAction = action;
    currentActionResult = $battle().processAction(action);
    return _presenter.showAction(currentActionResult);
}

// A member's action is replaced only under autoSelect, so a player's own choice stands. Battlers
// that are neither member nor enemy always keep theirs.
bool TurnLoop::isPointless(Action& action) const {
    const BattleService& battle = $battle();
    const bool healsByChoice = action.isHeal() && !action.isTriggered;
    if (action.subject->isMember()) return autoSelect && healsByChoice && battle.memberParty->notNeedHeal();
    if (!action.subject->isEnemy()) return false;
    if (healsByChoice && battle.enemyParty->notNeedHeal()) return true;
    if (action.isOfType(BehaviorType::RAIN_CLOUD)) return battle.existRainCloud;
    // More than a test: it also stores the friend that the action will call.
    if (action.isOfType(BehaviorType::CALL_FRIEND)) return !battle.prepareCalledFriend(action);
    return BattleLogic::calculateCandidateWeightHosei(*action.behavior) < 1;
}

// The order matters. Burn comes before the death checks, so that a battler killed by it is counted
// at once, and reserves come forward before the outcome is judged. A triggered action causes no
// burn, which would otherwise hurt the same battler again.
Future<> TurnLoop::checkAfterAction(ActionResultPtr result) {
    BattleService& battle = $battle();
    const BattlerPtr actor = result->action->subject;
    if (actor->isBurn() && actor->isAlive() && !result->action->isTriggered)
        co_await _presenter.showBurn(actor, battle.burnDamage(*actor));
    co_await checkTriggerAndProccessAction(Timing::AFTER_BURN_CHECK, result);
    if (BattlerList fallen = battle.checkEnemyDead(); !fallen.empty()) co_await _presenter.showEnemyDeaths(fallen);
    if (BattlerList fallen = battle.checkMemberDead(); !fallen.empty()) co_await _presenter.showMemberDeaths(fallen);
    co_await checkTriggerAndProccessAction(Timing::AFTER_DEAD_CHECK, result);

    if (!battle.enemyParty->backEnemies.empty() && battle.enemyParty->aliveBattlers().empty()) {
        // The rest of the turn is dropped, so the enemies who came forward begin with a fresh
        // turn.
        isSkipThisTurn = true;
        battle.enemyParty->backToFront();
        co_await _presenter.showBackToFront();
    }
    co_await checkWinOrLose();
    // This may by now be the result of a trigger's action fired above, not the one passed in.
    co_await checkTriggerAndProccessAction(Timing::AFTER_WIN_LOSE_CHECK, currentActionResult);
}

// A loss goes before a win when both sides fall together. In the event battle isEnd is left to the
// presenter.
Future<> TurnLoop::checkWinOrLose() {
    const bool isLost = $battle().checkLose();
    if (isLost && $battle().maouEventBattle) {
        isSkipThisTurn = true;
        return _presenter.playScriptedLoss();
    }
    isEnd = isLost || $battle().checkWin();
    if (isEnd) isLost ? _presenter.onLose() : _presenter.onWin();
    return {};
}

Future<> TurnLoop::checkTriggerAndProccessAction(Timing timing, ActionOrResult cause) {
    const auto isOver = [&] { return isEnd && timing != Timing::WIN_BATTLE; };
    // An action that was itself triggered sets off nothing further, which keeps triggers from
    // chaining without end.
    if (isOver() || (cause.action && cause.action->isTriggered)) co_return;
    // isEnd is read again after every trigger, since the one just fired may have decided the
    // battle.
    for (TriggerChecker checker(cause, timing); checker.hasUnchekedItems() && !isOver();) {
        if (const auto checked = checker.check(); checked && checked->success) co_await fireTrigger(timing, *checked);
    }
}

Future<> TurnLoop::fireTrigger(Timing timing, TriggerCheckResult fired) {
    const BattlerPtr subject = fired.subject;
    // The trigger's action takes the place of the planned one for a moment. Both the plan and the
    // current battler are put back below, so a battler that reacts early still carries out its own
    // turn.
    const ActionPtr plannedAction = subject->currentAction;
    const BattlerPtr interrupted = std::exchange(currentBattler, subject);
    $log().breakLine(true);
    $log().add(subject->displayName + "の" + fired.triggered->displayName() + "が発動！\n");

    const ActionPtr action = fired.createAction();
    const std::string message = fired.triggered->displayMessage;
    co_await (needsOwnChecks(timing) ? processAction(action, message) : startAction(action, message));
    subject->currentAction = plannedAction;
    currentBattler = interrupted ? interrupted : subject;
}

// Collects the lost states of the living on both sides first, so that they are shown together,
// after the members' parameters have been refreshed.
Future<> TurnLoop::checkLostState() {
    std::vector<TurnPresenter::LostStates> lost;
    for (const Party* party : std::initializer_list<Party*>{$battle().memberParty.get(), $battle().enemyParty.get()}) {
        for (const BattlerPtr& battler : party->aliveBattlers())
            if (auto states = battler->checkLostState(); !states.empty()) lost.push_back({battler, std::move(states)});
    }
    if (lost.empty()) co_return;
    $battle().memberParty->refreshParameters();
    co_await _presenter.showLostStates(std::move(lost));
}

}  // namespace game
