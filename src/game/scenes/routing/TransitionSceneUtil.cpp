/*
 * Decides from the player's record which scene comes next, and carries out the change. Start-up
 * looks for a due part of the opening, then shows the title, after which a map in progress or a
 * companion's scene comes before the home room. Two sets of assets take turns: a faded entry into
 * a field map gives up those of home and loads the animations, and the way home does the reverse
 * in the dark. The party's name images are created on each way into a field map and disposed of on
 * the way home.
 */
#include "game/scenes/routing/TransitionSceneUtil.h"

#include "game/assets/Atlases.h"
#include "game/assets/HomeAssets.h"
#include "game/display/DravoniFadeTransition.h"
#include "game/display/anim/AnimLocator.h"
#include "game/display/text/MemberNameFieldManager.h"
#include "game/model/DebugConfig.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/TmpUtil.h"
#include "game/model/util/Lists.h"
#include "game/model/world/StageSelectMapHolder.h"
#include "game/phone/BannerUtil.h"
#include "game/phone/ReviewHelper.h"
#include "game/scenes/routing/MapMusic.h"
#include "game/scenes/routing/StoryRoutes.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/VelquinUi.h"
#include "game/ui/frame/Blackout.h"
#include "game/util/FutureUtil.h"
#include "orvel/core/BackKeyHandler.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

// Only the first clear of one of these stages leads to the review request; see induceReview.
constexpr std::array REVIEW_STAGE_IDS{12, 18, 25, 30, 41, 107, 125};

// ---- Into a field map

Ref<ISceneTransition> mapEntryFade(double fadeOut = 0.3, double wait = 0.2, double fadeIn = 0.3) {
    // The load is handed to the fade as its step in the dark, so home is given up and the
    // animations arrive out of sight.
    return make<DravoniFadeTransition>(fadeOut, wait, fadeIn, 0x000000,
                                       &TransitionSceneUtil::loadBeforeTransitMapEventScene);
}

// The default argument is evaluated on each call, so no two changes share a transition object.
Future<> enterMap(MapSceneData data, Ref<ISceneTransition> fade = mapEntryFade()) {
    NameImageHolder::createForParty();
    return $o()->container()->replaceScene(Scenes::fieldMap(std::move(data)), fade);
}

// callScene leaves the present scene under the map instead of replacing it. Sub stages need this,
// because returnToSubStageList later pops back to what lies below.
Future<> callMap(MapSceneData data) {
    NameImageHolder::createForParty();
    return $o()->container()->callScene(Scenes::fieldMap(std::move(data)), mapEntryFade());
}

// There is no fade to load under, so the animations are awaited before the change itself begins.
Future<> openMapWithoutFade(MapSceneData data) {
    NameImageHolder::createForParty();
    co_await AnimLocator::load();
    co_await $o()->container()->replaceScene(Scenes::fieldMap(std::move(data)));
}

void setFrameTouchable(bool touchable) {
    GlobalHeader::instance()->setTouchable(touchable);
    GlobalTab::instance()->setTouchable(touchable);
}

// Keeps the header and the tab from taking touches until the change is over. Both outcomes unlock
// them; otherwise a map that failed to load would leave them dead.
void lockFrameDuring(const Future<>& change) {
    setFrameTouchable(false);
    const auto unlock = [] { setFrameTouchable(true); };
    change.then(unlock, [unlock](const Failure&) { unlock(); });
}

// ---- Start-up

/// The change to the field map in progress; none when there is none.
std::optional<Future<>> resumeStage() {
    const auto map = StoryRoutes::getMapInProgress();
    if (!map) return std::nullopt;
    return openMapWithoutFade({.savedMap = map, .isResume = true});
}

/// The change to the part of the opening that is due; none when the opening is over.
std::optional<Future<>> continueOpening(bool mayResume) {
    SceneContainer* scenes = $o()->container();
    // The flags are tested in story order, and the first one that is off decides. With the name
    // entered but OPENING_HERO_IS_DEAD off, the map in progress is resumed if that is allowed, or
    // else opening_meefa.event starts from its beginning.
    if (!Progress::isOn(FlagId::OPENING_DONE_INPUT_NAME)) return scenes->replaceScene(Scenes::openingNameInput());
    if (!Progress::isOn(FlagId::OPENING_HERO_IS_DEAD)) {
        if (const auto resumed = mayResume ? resumeStage() : std::nullopt) return resumed;
        return openMapWithoutFade(
            {.event = "opening_meefa.event", .x = 4, .y = 0, .direction = Direction::DOWN, .visible = false});
    }
    if (!Progress::isOn(FlagId::DONE_FIRST_RUZAVU_TALK)) return scenes->replaceScene(Scenes::gotoHeaven());
    // Clearing stage 1 ends the opening. Until then a change is returned, and the callers reach
    // neither the title nor the home room.
    if (!Progress::hasCleared(1)) {
        if (const auto resumed = mayResume ? resumeStage() : std::nullopt) return resumed;
        return scenes->replaceScene(Scenes::fallingToLand());
    }
    return std::nullopt;
}

// ---- The way home

Future<> induceReview() {
    const int stageId = TmpUtil::lastClearStageId();
    // A count of 1 means that the stage has been cleared for the first time. Stage 12 is due at
    // count 1 but not at 2, and stage 13 is due at no count.
    const bool isDue = contains(REVIEW_STAGE_IDS, stageId) && UserData::current().getClearStageCount(stageId) == 1;
    return isDue ? ReviewHelper::induceReview() : Futures::later();
}

void healPartyAndSupporters() {
    // The braces hold copies of the lists, but their elements are pointers, so the healing reaches
    // the members themselves.
    for (const MemberList& members : {UserData::current().partyMembers(), UserData::current().supporterMembers()}) {
        for (const MemberPtr& member : members) {
            member->healAll();
            member->refreshParameters();
        }
    }
}

Future<> showExplainIfNeed() {
    if (!Progress::hasCleared(2) || Progress::isOn(FlagId::DONE_EXPLAIN_AUTO_SAVE)) return Futures::later();
    // The flag is set before the alert opens, so the explanation comes up once, after stage 2 has
    // been cleared.
    UserData::current().gflags.set(FlagId::DONE_EXPLAIN_AUTO_SAVE);
    return VelquinUi::showAlert(
        "なにか行動をするたびに、\n状態は自動でセーブされます。\n\n"
        "アプリを終了したい時は、\nいつでも自由に終了してください。\n再開時は前回の状態から再開できます。\n\n"
        "(ただし戦闘中はセーブされません)");
}

// The step of the fade that leads out of a stage. `cleanUp` is taken by value because the
// coroutine outlives the call and uses it after the first wait.
Future<> comeHomeInTheDark(std::function<void()> cleanUp) {
    AnimLocator::dispose();
    NameImageHolder::dispose();
    co_await induceReview();
    TransitionSceneUtil::initializeWithHome();
    // Runs after the wait for the review request, and may be empty.
    if (cleanUp) cleanUp();
    healPartyAndSupporters();
    co_await showExplainIfNeed();
    co_await (Atlas_menu::assets() ? Futures::later() : Future<>(Atlas_menu::load()));
}

/// Past the field map and the preparation screen under it.
Future<> returnToSubStageList(Ref<ISceneTransition> fade) {
    // The atlas is awaited before the pop, so the list does not come back without it. The pop
    // takes two scenes: the map and the preparation screen.
    co_await Atlas_menu::load();
    co_await $o()->container()->popScene(fade, 2);
}

Future<> fadeToWorldMap() {
    // The blackout covers the change, so replaceScene gets no fade of its own. The tab is switched
    // after the new scene is in place and before the light returns.
    const auto blackout = make<Blackout>();
    co_await blackout->fadeIn();
    co_await $o()->container()->replaceScene(TransitionSceneUtil::createMainScene(MainScene::WORLD_MAP));
    GlobalTab::instance()->changeActiveTab(MainScene::WORLD_MAP);
    co_await blackout->fadeOut();
}

}  // namespace

void TransitionSceneUtil::transitTitle() {
    // The test itself starts the change when a part of the opening is due; the branch only adds
    // the banner.
    if (continueOpening(/*mayResume=*/true))
        BannerUtil::show();
    else if (DebugConfig::current().development && DebugConfig::current().skipTitle)
        startGame();
    else
        $o()->container()->replaceScene(Scenes::title());
}

Future<> TransitionSceneUtil::startGame() {
    // The map in progress has to be tried here, since transitInitialScene asks for the opening
    // without resuming.
    const std::optional<Future<>> resumed = resumeStage();
    const Future<> change = resumed ? *resumed : transitInitialScene();
    BannerUtil::show();
    return change;
}

Future<> TransitionSceneUtil::transitInitialScene() {
    if (const auto opening = continueOpening(/*mayResume=*/false)) return *opening;
    if (const auto demo = StoryRoutes::getDemoEvent()) return enterMap(*demo);
    // After the ending the bar still marks the tab from which the last stage was entered.
    GlobalTab::instance()->changeActiveTab(MainScene::HOME_ROOM);
    return $o()->container()->replaceScene(createMainScene(MainScene::HOME_ROOM));
}

Future<> TransitionSceneUtil::leadOnOrBackToTitle(Future<> change) {
    // Waits for either outcome without passing a failure on, so that isFailed can be asked
    // afterwards.
    co_await FutureUtil::settled(change);
    if (!change.isFailed()) co_return;
    // The player has been told of what could not be loaded. Should the title fail as well, nothing would answer.
    $o()->container()->replaceScene(Scenes::title());
}

void TransitionSceneUtil::startNextMaouDemo() {
    if (const auto demo = StoryRoutes::getNextMaouDemoEvent()) enterMap(*demo);
}

void TransitionSceneUtil::transitEnding() {
    // Slower than the usual entry: 2, 1 and 1.8 seconds instead of 0.3, 0.2 and 0.3.
    enterMap({.event = "ending01.event", .x = 76, .y = 22, .direction = Direction::DOWN, .visible = false},
             mapEntryFade(2, 1, 1.8));
}

// The type held by the result tells createMainScene what to build. Scenes that need no data get
// the empty alternative.
auto TransitionSceneUtil::getData(MainScene scene) -> MainSceneData {
    if (scene == MainScene::HOME_ROOM) return StoryRoutes::createHomeRoomData();
    if (scene != MainScene::WORLD_MAP) return {};
    return MapSceneData{.event = StageSelectMapHolder::WORLD_MAP_FILE, .direction = Direction::DOWN, .visible = true};
}

Scenes::Provider TransitionSceneUtil::createMainScene(MainScene scene, bool notShowAreaWin) {
    MainSceneData data = getData(scene);
    if (const auto* room = std::get_if<HomeRoomData>(&data)) return Scenes::homeRoom(*room);
    if (auto* world = std::get_if<MapSceneData>(&data)) {
        // Only the world map heeds this flag; for the other main scenes it has no effect.
        world->notShowAreaWin = notShowAreaWin;
        return Scenes::worldMap(*world);
    }
    if (scene == MainScene::SHOP) return Scenes::shop();
    return scene == MainScene::FUSION ? Scenes::fusionMenu() : Scenes::otherMenu();
}

void TransitionSceneUtil::transitHomeWhenEndStage(double fadeOutSeconds, std::function<void()> cleanUp,
                                                  std::optional<MainScene> next, bool fromSubStage) {
    const MainScene target = next.value_or(MainScene::WORLD_MAP);
    GlobalTab::instance()->preventShowAtOnce = false;
    BackKeyHandler::clearKeyFuncs();
    GlobalTab::instance()->changeActiveTab(target);
    OSoundManager::instance().stopBgm();
    // The remembered name is emptied together with the music, so that it does not name a piece
    // that has been stopped.
    MapMusic::currentBgmName().clear();

    // A due companion's scene comes before `next` and `fromSubStage`, and uses its own fade times.
    // The clean-up still runs in the dark, ahead of the load for the map.
    if (const auto demo = StoryRoutes::getDemoEvent()) {
        const auto whileCovered = [cleanUp] {
            if (cleanUp) cleanUp();
            return loadBeforeTransitMapEventScene();
        };
        enterMap(*demo, make<DravoniFadeTransition>(0.3, 0.2, 0.3, 0x000000, whileCovered));
        return;
    }

    const auto fade = make<DravoniFadeTransition>(fadeOutSeconds, 0.5, 0.3, 0x000000,
                                                  [cleanUp] { return comeHomeInTheDark(cleanUp); });
    // Two scenes are popped, so a third must lie beneath them. With only two on the stack, the
    // main scene replaces the map instead.
    if (fromSubStage && $o()->container()->sceneNum() > 2) {
        returnToSubStageList(fade);
        return;
    }
    const Future<> change = $o()->container()->replaceScene(createMainScene(target, /*notShowAreaWin=*/true), fade);
    // The world map finds its own way when it cannot be loaded; the stage that was left has ended, and cannot answer.
    if (target != MainScene::WORLD_MAP) leadOnOrBackToTitle(change);
}

void TransitionSceneUtil::transitStageSelectSceneWithFade() {
    fadeToWorldMap();
}

void TransitionSceneUtil::transitMapEventSceneWhenStartingStage(const Stage* stage) {
    BackKeyHandler::clearKeyFuncs();
    // A stage already in play is not started again, so a suspended one goes on. This comes before
    // createStageMapData, which chooses the floor by the live record.
    if (Progress::stageInPlay() != stage) $userData().startStage(stage);
    const MapSceneData floor = StoryRoutes::createStageMapData(*stage);
    lockFrameDuring(stage->isSubStage() ? callMap(floor) : enterMap(floor));
}

void TransitionSceneUtil::transitMapEventScene(const Spot& spot) {
    BackKeyHandler::clearKeyFuncs();
    lockFrameDuring(enterMap(StoryRoutes::createTownMapData(spot)));
}

void TransitionSceneUtil::transitMapEventScene2(std::string eventFile, int x, int y, int direction, bool visible) {
    enterMap({.event = std::move(eventFile), .x = x, .y = y, .direction = direction, .visible = visible});
}

Future<> TransitionSceneUtil::loadBeforeTransitMapEventScene() {
    // Home is given up before the animations are loaded, so the two sets are not held together
    // longer than needed.
    finalizeWithHome();
    return AnimLocator::load();
}

Future<> TransitionSceneUtil::initializeWithHome() {
    // Succeeds at once when the assets are ready, so repeated calls load nothing twice.
    return HomeAssets::ready() ? Futures::success() : HomeAssets::instance()->loadQueueAsync();
}

void TransitionSceneUtil::finalizeWithHome() {
    HomeAssets::disposeInstance();
    MemberNameFieldManager::clear();
}

}  // namespace game
