/*
 * Brings a map to its end: through the exit, by a cleared stage, by a cleared spot or by an
 * interrupted stage. endPlay stands before the settling of each, and its _isOver flag lets only
 * the first caller through. After it the run is won or lost in the user data, a result is shown
 * where there is one, and the transition home starts. The first clear of some stages puts a
 * follow-up between the result and the transition, and that may choose the next scene.
 */
#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/stage/TmpUtil.h"
#include "game/model/world/SpotClearUtil.h"
#include "game/scenes/map/MapEndings.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/UserDataService.h"
#include "game/util/FutureUtil.h"

namespace game {
namespace {

constexpr double END_FADE_SECONDS = 0.5;

// What follows the first clear of a stage: the companion's talk, a flag, or the script of an event of the map.
constexpr int FIRST_STAGE = 1;
const std::map<int, int> FIRST_CLEAR_FLAGS{{3, FlagId::CLEAR_STAGE1_3},
                                           {6, FlagId::CLEAR_STAGE2_1},
                                           {8, FlagId::CLEAR_STAGE2_3},
                                           {14, FlagId::CLEAR_STAGE3_2}};
// Stage id to the id of an event in the map just played: the first clear of stage 9 runs event 11.
// No stage stands in both tables; if one did, runFollowUp would only set its flag.
const std::map<int, int> FIRST_CLEAR_EVENTS{{4, 3},   {9, 11},  {21, 5},  {29, 4}, {32, 1},
                                            {43, 10}, {125, 2}, {126, 1}, {130, 2}};

constexpr std::string_view RAGADAN = "town6_ragadan.event";
constexpr int RAGADAN_CLEAR_EVENT = 41;

/// A save that fails is reported, and the player still gets home.
void saveOnTheWayHome() {
    Runtime::current().guarded([] { $userData().save(); });
}

}  // namespace

/// False when the map has ended already.
bool MapEventScene::endPlay() {
    // Tests and sets in one step, so that a second ending finds the map over and stops.
    if (std::exchange(_isOver, true)) return false;
    mapController->setPlayable(false);
    // A room move may have turned touches off, and the map can end in the middle of one.
    setTouchable(true);
    return true;
}

void MapEventScene::leaveThroughExit() {
    sigEndMap.dispatch(*mapEvent, mapController->player()->posX, mapController->player()->posY);
    const StageState* state = Progress::stageState();
    // Returns without endPlay on purpose: with _isOver set already, onSpotClear would stop at its
    // first line.
    if (state && SpotClearUtil::occurSpotClear(*state)) return sigSpotClear.dispatch();
    if (!endPlay()) return;
    $userData().loseStage();
    TransitionSceneUtil::transitHomeWhenEndStage(0.3, saveOnTheWayHome);
}

Future<> MapEventScene::onStageClear() {
    const Stage* stage = Progress::stageInPlay();
    // A missing stage is an error only while the map is still on. Once it is over, the call goes
    // on to endPlay and ends there quietly.
    if (!stage && !_isOver) throw IllegalOperationError(mapEvent->fileName + ": no stage is in play");
    if (!endPlay()) co_return;
    TmpUtil::lastClearStageId() = stage->id;
    mapController->animateObject = false;
    const StageClearResult result = $userData().winStage();
    // Saved before the show, so that a game closed while it plays keeps the win.
    saveOnTheWayHome();
    if (ui) ui->hideAllGoalImage();

    const Ref<ClearShow> show = createStageClearShow(result, this);
    co_await show->start();
    mapController->animateObject = true;

    std::optional<MainScene> next;
    if (result.clearCount == 1) next = co_await runFollowUp(result, show);
    // The callback holds the show by value, which keeps it alive until it is disposed of.
    TransitionSceneUtil::transitHomeWhenEndStage(
        END_FADE_SECONDS, [show] { show->dispose(); }, next, stage->isSubStage());
}

Future<std::optional<MainScene>> MapEventScene::runFollowUp(StageClearResult result, Ref<ClearShow> show) {
    UserData& record = UserData::current();
    const int stageId = result.stageState->stage->id;
    std::optional<MainScene> next;
    if (FIRST_CLEAR_FLAGS.contains(stageId)) {
        record.gflags.set(FIRST_CLEAR_FLAGS.at(stageId));
        saveOnTheWayHome();
    } else if (stageId == FIRST_STAGE || FIRST_CLEAR_EVENTS.contains(stageId)) {
        show->removeDisplayObjects();
        // Makes the won run current again while the follow-up plays. createParty, for one, adds
        // the companions only when a stage state is set.
        record.currentStageState = result.stageState;
        if (stageId == FIRST_STAGE)
            next = co_await playFirstClearTalk(this);
        else
            co_await runEventScript(FIRST_CLEAR_EVENTS.at(stageId));
        // A save of the follow-up's own holds the won run, which a restart would pay out again.
        record.currentStageState = nullptr;
        saveOnTheWayHome();
    }
    co_return next;
}

/// A script that fails has been reported, and holds nobody up.
Future<> MapEventScene::runEventScript(int eventId) {
    // An id without an event is no error; there is just nothing to wait for.
    const EventPtr event = eventOfChara(eventId);
    return event ? FutureUtil::settled(eventController->runScript(event)) : Future<>();
}

Future<> MapEventScene::onSpotClear() {
    if (!endPlay()) co_return;
    mapController->animateObject = false;
    const Ref<ClearShow> show = createSpotClearShow(this);
    co_await show->start();
    if (mapEvent->fileName == RAGADAN) {
        show->removeDisplayObjects();
        co_await runEventScript(RAGADAN_CLEAR_EVENT);
    }

    // Needs the state of the run, so it comes before loseStage.
    if (const StageState* state = Progress::stageState()) SpotClearUtil::flagOn(*state);
    $userData().loseStage();
    TransitionSceneUtil::transitHomeWhenEndStage(END_FADE_SECONDS, [show] {
        show->dispose();
        saveOnTheWayHome();
    });
}

Future<> MapEventScene::onStageInterrupt(InterruptStageResult result) {
    if (!endPlay()) co_return;
    co_await showStageInterruptResult(result, this);
    // The only ending that asks loseStage to spare what is suspended.
    $userData().loseStage(/*discardSuspended=*/false);
    TransitionSceneUtil::transitHomeWhenEndStage(END_FADE_SECONDS, saveOnTheWayHome);
}

}  // namespace game
