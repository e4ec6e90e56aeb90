/*
 * Runs a battle turn by turn: start() plays the opening, then playTurns() repeats until the
 * TurnLoop says that the battle is over. A turn is either automatic or commanded by the player,
 * and endTurn() closes it with the turn count and scripted events. The loop reports back through
 * the presenter overrides at the end, which have TaskCreator build a list of steps and play it on
 * the one executor. Clock speed is shared by all of this: normal while the player chooses, the
 * player's own setting while a turn plays.
 */
#include "game/scenes/battle/BattleController.h"

#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/DebugConfig.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/scenes/battle/BattleEventController.h"
#include "game/scenes/battle/BattleReports.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/battle/OpeningAnimeHelper.h"
#include "game/scenes/battle/steps/TaskCreator.h"
#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"
#include "game/service/BattleService.h"

namespace game {

// The event controller is handed `this` before construction is over, so its constructor may store
// the pointer but not call through it.
BattleController::BattleController(BattleScene* scene)
    : _scene(scene),
      _ui(scene->ui),
      _taskCreator(make<TaskCreator>(scene)),
      _eventController(make<BattleEventController>(scene, this)) {}

Future<> BattleController::start() {
    co_await Futures::delayed(0.1);
    _scene->playBgm();
    co_await OpeningAnimeHelper::animateOpening(*_scene);
    changeBattleSpeed();
    _scene->showAllStateIcons();
    co_await _loop.beginBattle();
    // The opening actions can already decide the battle, and then no turn may begin.
    if (_loop.isEnd) co_return;
    co_await Futures::delayed(1);
    co_await playTurns();
}

Future<> BattleController::playTurns() {
    while (!_loop.isEnd) {
        if (_loop.autoSelect) {
            // Only the enemies are prepared here, whereas a commanded turn prepares both parties
            // before it asks for input.
            $battle().enemyParty->prepareForSelectAction();
            co_await _loop.playAutoTurn();
        } else {
            co_await playCommandedTurn();
        }
        if (!_loop.isEnd) co_await endTurn();
    }
}

Future<> BattleController::playCommandedTurn() {
    using enum BattleInputResult;
    BattleService& battle = $battle();
    BattleInputResult command{};
    // The companion's skill takes no turn, so the input is opened again after it, with both
    // parties prepared anew. Any other command leaves the loop.
    do {
        changeNormalSpeed();
        _ui->message->setVisible(false);
        battle.memberParty->prepareForSelectAction();
        battle.enemyParty->prepareForSelectAction();
        battle.sigStartSelectAction.dispatch();
        _scene->space->adjustNameTextFieldPosition();
        command = co_await _ui->startSelectActions();
        changeBattleSpeed();
        if (command == SELECT_PIRUKE_SKILL) co_await startPirukeSkill();
    } while (command == SELECT_PIRUKE_SKILL);

    if (command == SELECT_ESCAPE) {
        co_await escape();
    } else if (command == SELECT_AUTO) {
        // From the next turn on, this flag sends playTurns() down its automatic branch. The
        // present turn is started by hand below.
        _loop.autoSelect = true;
        sigStartAuto.dispatch();
        co_await _loop.playAutoTurn();
    } else {
        // Every party member needs a current action by now. One whose action is not the use of a
        // skill gives null here and is passed over.
        for (const MemberPtr& member : UserData::current().partyMembers()) {
            if (const SkillUse* skill = member->currentAction->behaviorAsSkillUse())
                MemberUtil::moveHeadOfSkillUses(*member, skill);
        }
        co_await _loop.playTurn();
    }
}

Future<> BattleController::endTurn() {
    // The count moves on before the event is looked up, because playTurnEndEvent() compares the
    // turn number after this step.
    _loop.advanceTurn();
    _ui->message->setVisible(false);
    SpecialSupporterNameImageHolder::dispose();
    BattleReports::current().sigNextTurn.dispatch();
    co_await _eventController->playTurnEndEvent();
    // A scripted event can carry out actions of its own, and these can end the battle.
    if (_loop.isEnd) co_return;

    // The lesson of the companion's help waits for a turn that the player chooses.
    if (TutorialHelper::needPirukeHelperTutorial()) _loop.autoSelect = false;
    if (_loop.autoSelect) co_return;
    // Clearing the flag while reading it makes the signal fire once for each spell of automatic
    // play, and not at all if there was none.
    if (std::exchange(_loop.runningAuto, false)) sigEndAuto.dispatch();
    co_await Futures::delayed(0.7);
}

// The battler's current action is what gets carried out, so the caller has to prepare it first.
Future<> BattleController::processAction(const BattlerPtr& battler) {
    _loop.currentBattler = battler;
    return _loop.processAction(battler->currentAction);
}

Future<> BattleController::startPirukeSkill() {
    co_await processPirukeSkill();
    if (Progress::isOn(FlagId::DONE_FIRST_PIRUKE_HELP)) co_return;
    // Set before the page opens, so the explanation comes only after the first use.
    UserData::current().gflags.set(FlagId::DONE_FIRST_PIRUKE_HELP);
    co_await showHintPage(HintContentSystem::pirukeHelp);
}

Future<> BattleController::processPirukeSkill() {
    _ui->message->clear();
    const ActionResultPtr result = $battle().processPirukeSkill(UserData::current().pirukeLevel());
    changeNormalSpeed();
    co_await showAction(result);
    // Icons, parameters and header follow the animation, so that the figures do not run ahead of
    // what is seen.
    _scene->refreshAllStateIcons();
    $battle().memberParty->refreshParameters();
    _ui->headerStatus->refresh();
    co_await Futures::delayed(0.5);
    _ui->message->clear();
}

void BattleController::changeBattleSpeed() {
    changeSpeed(DebugConfig::current().highSpeed ? DebugConfig::HIGH_SPEED
                                                 : UserData::current().getBattleSpeedFactor());
}

void BattleController::changeSpeed(double factor) {
    $o()->juggler()->speed = factor;
    sigChangeBattleSpeed.dispatch(factor);
}

Future<> BattleController::run(TaskList steps) {
    return _taskExecutor->execute(std::move(steps));
}

void BattleController::showTurnStart() {
    _scene->showTurnNum($battle().turn);
    if (const MemberPtr& special = $battle().memberParty->specialSupporter)
        SpecialSupporterNameImageHolder::prepare(special->displayName);
}

void BattleController::resetMessage(const std::string& firstLine) {
    _ui->message->clear();
    if (!firstLine.empty()) _ui->message->add(firstLine + "\n");
}

Future<> BattleController::showAction(ActionResultPtr result) {
    // The steps are built before the listeners hear of the result, and played after that.
    TaskList steps = _taskCreator->createActionResultTask(*result);
    BattleReports::current().sigActionResult.dispatch(result);
    return run(std::move(steps));
}

Future<> BattleController::showBurn(BattlerPtr battler, int damage) {
    return run(_taskCreator->createBurnDamage(battler, damage));
}

Future<> BattleController::showEnemyDeaths(BattlerList fallen) {
    return run(_taskCreator->createEnemyDeadTask(fallen));
}

Future<> BattleController::showMemberDeaths(BattlerList fallen) {
    return run(_taskCreator->createMemberDeadTask(fallen));
}

Future<> BattleController::showLostStates(std::vector<LostStates> lost) {
    TaskList steps;
    for (const auto& [battler, states] : lost)
        std::ranges::copy(_taskCreator->createLostStates(battler, states), std::back_inserter(steps));
    // One pause serves the whole list: three battlers who lose states share a single wait. Without
    // any step there is no wait.
    if (!steps.empty()) steps.emplace_back(make<WaitTimeTask>(1));
    co_await run(std::move(steps));
    _ui->headerStatus->refresh();
}

Future<> BattleController::showBackToFront() {
    co_await _scene->space->backToFront();
    _scene->showEnemyStateIcons(true);
}

Future<> BattleController::playScriptedLoss() {
    return _eventController->maouLoseEvent1();
}

}  // namespace game
