/*
 * Carries a decided battle to its way out. Escape, victory and defeat each record the outcome for
 * the caller, then show their messages. Escape and victory leave through transitMapEventScene(); a
 * defeat may be undone by continueBattle(), handed back to the caller or turned into the loss of
 * the stage. closeBattleState() stops the loop, takes back the lent skill and closes the service's
 * battle, except when the stage is lost, where the transition home runs its own clean-up.
 * Developers' test runs answer with signals instead of returning to a map.
 */
#include "game/scenes/battle/BattleController.h"

#include <algorithm>
#include <ranges>

#include "game/hint/HintHolder.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/event/MapEvent.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/party/MemberParty.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/scenes/battle/BattleEventController.h"
#include "game/scenes/battle/BattleMessages.h"
#include "game/scenes/battle/BattleReports.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/battle/result/ContinueTask.h"
#include "game/scenes/battle/result/DropItemResultWindow.h"
#include "game/scenes/battle/result/ResultExpDisplay.h"
#include "game/scenes/battle/steps/TaskCreator.h"
#include "game/scenes/battle_test/BattleTest.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/BattleService.h"
#include "game/service/LogService.h"
#include "game/service/UserDataService.h"
#include "game/task/popup/GetPopupTasks.h"
#include "game/task/stage/GameOverSteps.h"

namespace game {

namespace {

/// It outlasts the battle's scene.
Future<> fadeBackToCaller() {
    // The quad hangs on the root's top layer, not in the scene, so it still covers the screen
    // while the scenes are exchanged. It has to be removed by hand for the same reason.
    const auto black = $(ScreenResolutionUtil::createScreenSizeQuadAll(0x000000)).alpha(0).addTo($o()->topLayer());
    co_await $o()->juggler()->otween(black, 0.4).alpha(1).play();
    co_await $o()->container()->popScene();
    co_await $o()->juggler()->otween(black, 0.2).delay(0.15).alpha(0).play();
    black->removeFromParent();
}

/// The more particular the advice, the later it is tested and the more it counts.
void chooseHintAfterDefeat(int stageId, const std::string& eventFile) {
    using namespace FlagId;
    constexpr int SUZAKU_CASTLE = 51;
    // A reference to the holder's own pointer, so each assignment below replaces the hint there.
    // If no test holds, the earlier hint stays.
    const Hint*& hint = HintHolder::hintWhenSceneActive();
    if (SituationUtil::doneExplainStrengthen() && !Progress::isOn(DONE_GAMEOVER_HINT)) {
        UserData::current().gflags.set(DONE_GAMEOVER_HINT);
        hint = &HintHolder::GAMEOVER_HINT;
    }
    // With the general hint due in stage 51 and progress between these two flags, both assignments
    // run and this one wins.
    if (stageId == SUZAKU_CASTLE && Progress::isBetween(DONE_REMOVE_PIRUKE_AT_SUZAKU, DONE_PLUCK_PIRUKE))
        hint = &HintHolder::PLUCK_PIRUKE_HINT;
    if (eventFile == "town5_monstil.event" && !Progress::isOn(DONE_PLUCK_YURUBE)) hint = &HintHolder::MONSTER_JOB;
}

/// Treasure boxes and items have popups; an item that is missing or blank is passed over in silence.
bool hasPopup(const DropItemResult& drop) {
    // The null test comes first, as a drop may have no item. A treasure box passes without being
    // asked whether it is blank.
    const ItemInfo* item = drop.itemInfo();
    return item && (dynamic_cast<const ItemInfoTreasureBox*>(item) || !item->isBlankItem());
}

void endStageAsLost() {
    // All that the hint and the transition need is read before loseStage() closes the run. Without
    // a map the file name is empty and matches no hint.
    const StageStatePtr run = UserData::current().currentStageState;
    const bool isSubStage = run->stage && run->stage->isSubStage();
    const int stageId = run->stage ? run->stage->id : StageState::NO_STAGE_ID;
    const std::string eventFile = run->mapEvent ? run->mapEvent->fileName : "";
    $userData().loseStage();
    chooseHintAfterDefeat(stageId, eventFile);

    // It captures nothing, so the transition can call it after this function has returned.
    const auto cleanUp = [] {
        $battle().endBattle();
        $userData().save();
    };
    TransitionSceneUtil::transitHomeWhenEndStage(1.5, cleanUp, std::nullopt, isSubStage);
}

}  // namespace

Future<> BattleController::escape() {
    const bool getsAway = $battle().checkSuccessEscape();
    _ui->message->clear();
    _scene->data->result = false;
    if (getsAway) {
        // Only successful escapes are counted.
        ++UserData::current().currentStageState->escapeCount;
        BattleReports::current().sigEndBattle.dispatch(false);
        co_await run(_taskCreator->createSuccessEscape());
        co_return transitMapEventScene();
    }

    co_await run(_taskCreator->createFailEscape());
    // A failed escape costs the party its turn: each active member's chosen action is replaced by
    // the empty skill, and the turn is then played as usual, so the enemies still act.
    for (const BattlerPtr& member : $battle().memberParty->activeBattlers())
        member->currentAction = std::make_shared<Action>(member, SkillHolder::NONE());
    co_await _loop.playTurn();
}

Future<> BattleController::win() {
    BattleScene::silenceBgm();
    _ui->removeAutoButton();
    _scene->data->result = true;
    // Actions triggered by the victory are finished before winBattle() works out the result.
    co_await _loop.checkTriggerAndProccessAction(Timing::WIN_BATTLE);

    const BattleResult result = $battle().winBattle($battle().turn);
    BattleReports::current().sigEndBattle.dispatch(true);
    SoundUtil::playSe("se_battle_out", _scene->assets());
    changeNormalSpeed();
    for (BattleMemberSprite* member : _scene->space->memberSprites) member->simpleTurnAroundFront();

    co_await showEarnMessage(result);
    const auto gains = _scene->addChild(make<ResultExpDisplay>(_scene->space, result));
    // Connected before start(), so that no level-up is missed by the header.
    gains->sigLevelup.add(_ui->headerStatus.get(), &BattleStatusSet::refreshByLevelupResult);
    co_await gains->start();
    // The display makes room only if at least one drop will open a popup.
    if (std::ranges::any_of(result.dropItem, hasPopup)) co_await gains->stepAside();
    co_await showDropItemResult(result);
    co_await showBattleResult(result);
    transitMapEventScene();
}

// The result is taken by value, so the coroutine has its own copy across the waits. The window
// names the experience, while the money goes to the log.
Future<> BattleController::showEarnMessage(BattleResult result) {
    _ui->message->clear();
    _ui->message->add(BattleMessages::KillAllEnemies());
    co_await Futures::delayed(0.8);
    _ui->message->add(BattleMessages::earnExp(result.earnedExp));
    $log().add("お金を" + std::to_string(result.earnedMoney) + "Gを獲得した。");
    $log().breakLine(true);
    $log().breakLine(true);
    co_await Futures::delayed(0.6);
}

Future<> BattleController::showDropItemResult(BattleResult result) {
    // The popups open one after another, each waiting for the one before. Every drop must know its
    // enemy, whose name heads the text.
    for (const DropItemResult& drop : result.dropItem | std::views::filter(hasPopup)) {
        const std::string& owner = drop.enemy->displayName;
        if (const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(drop.itemInfo()))
            co_await make<ShowGetTreasureBoxWindowTask>($o()->topLayer(), box, owner + "は宝箱を持っていた")->start();
        else
            co_await make<ShowGetItemWindowTask>(_scene, drop.createItem(), owner + "はアイテムを持っていた")->start();
    }
}

Future<> BattleController::showBattleResult(BattleResult result) {
    $(make<DropItemResultWindow>(result)).pos(15, 125).addTo(_scene);
    // A test run has nobody to tap, so it goes on at once.
    if (BattleTest::isTesting()) co_return;
    const Rectangle screen = ScreenResolutionUtil::allArea();
    // The usable area need not begin at y 0, hence the shift to its top edge. A tap anywhere then
    // goes on.
    const auto tapArea = $(make<TransparentTouchQuad>(screen.width, screen.height)).y(screen.y).addTo(_scene);
    co_await Futures::next(tapArea->sigPush);
    tapArea->removeFromParent();
}

Future<> BattleController::lose() {
    BattleScene::silenceBgm();
    _ui->removeAutoButton();
    _scene->data->result = false;
    changeNormalSpeed();
    _ui->message->clear();
    // Reading the flag also clears it, so a second defeat after a continue gets the ordinary line
    // unless the flag is set again. That line names the first battler, so the list must not be
    // empty.
    _ui->message->add(std::exchange($battle().loseKidsDetath, false)
                          ? "こどもがやられてしまった…"
                          : BattleMessages::getName(*$battle().memberParty->battlers.front()) +
                                "達はやられてしまった…");
    co_await Futures::delayed(1.3);

    // Until strengthening has been explained, a defeat offers neither a continue nor a choice of
    // items.
    if (SituationUtil::doneExplainStrengthen()) {
        const StageStatePtr run = UserData::current().currentStageState;
        // With a continue already counted in this run, the offer is not even opened. An accepted
        // one plays the rest of the battle inside continueBattle(), so the code below is not
        // reached.
        if (run->continueCount == 0 && co_await make<ContinueTask>(_scene)->start())
            co_return co_await continueBattle();
        // The choice has to come before endLostBattle(), which may give up the whole run.
        if (run->hasTreasureOrDropItem()) co_await pickItemWhenGameOver(_scene);
    }
    endLostBattle();
}

Future<> BattleController::continueBattle() {
    // The defeat is undone, and its line with it.
    _ui->message->clear();
    _ui->message->setVisible(false);
    _ui->headerStatus->refresh();
    for (BattleMemberSprite* member : _scene->space->memberSprites) member->rise();
    co_await Futures::delayed(0.4);
    _scene->playBgm();
    co_await Futures::delayed(0.6);
    _scene->showAllStateIcons();
    // endTurn() and playTurns() both stop when the loop is marked as ended, so it has to be
    // resumed before them. The turn of the defeat is then closed like any other.
    _loop.resume();
    co_await endTurn();
    co_await playTurns();
}

void BattleController::endLostBattle() {
    // Tested first, so that a test run does not touch the player's stage.
    if (BattleTest::isTesting()) {
        BattleReports::current().sigEndBattle.dispatch(false);
        stopTestRun(false);
    } else if (_scene->data->allowLose) {
        transitMapEventScene();
    } else {
        endStageAsLost();
    }
}

void BattleController::transitMapEventScene() {
    // The state is closed while the scene still exists. The fade below is not awaited, and it uses
    // nothing of this controller, which may go with the scene.
    closeBattleState();
    if (BattleTest::isTesting())
        BattleReports::current().sigTransitNext.dispatch();
    else
        fadeBackToCaller();
}

void BattleController::stopTestRun(bool isCancelled) {
    BattleReports::current().sigStopRun.dispatch(isCancelled);
    closeBattleState();
    $o()->container()->replaceScene(Scenes::battleTestReady());
}

void BattleController::closeBattleState() {
    // This is what lets playTurns() finish once the current turn returns.
    _loop.isEnd = true;
    _eventController->forgetSpecialFunbari();
    $battle().endBattle();
}

}  // namespace game
