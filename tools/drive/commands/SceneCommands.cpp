/*
 * Prepares the player's record and jumps straight to scenes. The open commands share takeRoute,
 * which brings the game to a known state, runs the route it is given and waits until the new scene
 * has settled. The skip-opening and preset commands work on the record and take no route, so a
 * script can run them before it opens a scene.
 */
#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "game/model/event/Direction.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/phone/BannerUtil.h"
#include "game/scenes/boot/BootScene.h"
#include "game/scenes/boot/DeveloperPresets.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/ui/GlobalTab.h"
#include "game/util/ScreenResolutionUtil.h"
#include "orvel/core/Orvel.h"

namespace drive {
namespace {

// Can be run again: a member is made only for an empty roster and joins only an empty party, while
// the name and the clear count of stage 1 are set each time.
void skipOpening(Driver& driver, const Arguments&) {
    UserData& record = loadedRecord(driver);
    for (const int flag : {FlagId::OPENING_DONE_INPUT_NAME, FlagId::OPENING_HERO_IS_DEAD,
                           FlagId::DONE_FIRST_RUZAVU_TALK, FlagId::DONE_SECOND_RUZAVU_TALK})
        record.gflags.set(flag);
    record.heroName = "ゆうしゃ";
    if (record.memberNum() == 0)
        record.addMember(DiagnoseService::current().debugCreate("はじめ", JobHolder::SENSHI, 5));
    // Has to follow the step above, which makes sure that allMembers has a first entry to take.
    if (record.partyMembers().empty()) record.addPartyMember(record.allMembers.begin()->second);
    record.stageClearCount[1] = 1;
    // Comes last, so that the save holds all of the changes above.
    $userData().save();
}

void applyPreset(Driver& driver, const Arguments& arguments) {
    loadedRecord(driver);
    DeveloperPresets::apply(arguments.text(0));
}

// The boot scene does not count as rest even when it stands still, so no route is taken before the
// game has moved on from it.
void waitForSceneAtRest(Driver& driver) {
    const auto isAtRest = [] {
        const SceneContainer* scenes = $o()->container();
        return scenes->currentScene() && !as<BootScene>(scenes->currentScene()) && !scenes->isChanging();
    };
    driver.until(isAtRest, "a scene at rest");
}

// The scene is a template parameter, so each tab gives a plain function that fits the table of
// routes. The active tab is changed along with the scene to keep the two in step.
template <MainScene SCENE>
void switchToTab() {
    GlobalTab::instance()->changeActiveTab(SCENE);
    $o()->container()->replaceScene(TransitionSceneUtil::createMainScene(SCENE));
}

// A plain function pointer is enough, as the routes capture nothing; a route that needs arguments
// goes to takeRoute directly, as openStage does.
struct NamedRoute {
    std::string_view name;
    void (*route)();
};

// The title and the tabs replace the current scene, while the routes with pushScene put theirs on
// top of it.
constexpr NamedRoute NAMED_ROUTES[] = {
    {"title", [] { $o()->container()->replaceScene(Scenes::title()); }},
    {"shop", switchToTab<MainScene::SHOP>},
    {"fusion", switchToTab<MainScene::FUSION>},
    {"home", switchToTab<MainScene::HOME_ROOM>},
    {"world", switchToTab<MainScene::WORLD_MAP>},
    {"other", switchToTab<MainScene::OTHER>},
    {"last", [] { $o()->container()->pushScene(Scenes::last()); }},
    {"sub-stages", [] { $o()->container()->pushScene(Scenes::stageTypeList()); }},
    {"town-shop", [] { $o()->container()->pushScene(Scenes::townShop()); }},
    {"boxes", [] { $o()->container()->pushScene(Scenes::treasureBoxList()); }},
    {"hints", [] { $o()->container()->pushScene(Scenes::hintList()); }},
    {"sell", [] { TransitionSceneUtil::transitSellMemberScene(); }},
    {"developer", [] { $o()->container()->pushScene(Scenes::developerMenu()); }},
};

// The name is looked up before takeRoute, so an unknown one fails before anything has changed.
void openScene(Driver& driver, const Arguments& arguments) {
    const auto* found = std::ranges::find(NAMED_ROUTES, arguments.text(0), &NamedRoute::name);
    if (found == std::end(NAMED_ROUTES)) throw Error("there is no scene " + arguments.text(0));
    takeRoute(driver, found->route);
}

// The lambda may refer to the arguments, since takeRoute runs it before it returns. An unknown
// stage is noticed only there, after the preparations.
void openStage(Driver& driver, const Arguments& arguments) {
    takeRoute(driver, [&] {
        const game::Stage* stage = $master().getStageById(arguments.integer(0));
        if (!stage) throw Error("there is no stage " + arguments.text(0));
        TransitionSceneUtil::transitMapEventSceneWhenStartingStage(stage);
    });
}

void openMap(Driver& driver, const Arguments& arguments) {
    takeRoute(driver, [&] {
        // Starts play with no stage behind it, before the map opens, so that a map can be opened
        // by its file alone.
        $userData().startStage(nullptr);
        TransitionSceneUtil::transitMapEventScene2(arguments.text(0), arguments.integer(1), arguments.integer(2),
                                                   Direction::DOWN);
    });
}

}  // namespace

// The order matters: the old scene settles, the drawable height and the banner are reset, and the
// music of home is ready before the route runs, so that this preparation does not overlap with
// what the route starts. The last wait lets the next command find the new scene in place.
void takeRoute(Driver& driver, const std::function<void()>& route) {
    waitForSceneAtRest(driver);
    ScreenResolutionUtil::setDrawableAreaHeightPlus(0);
    BannerUtil::show();
    const Future<> music = TransitionSceneUtil::initializeWithHome();
    driver.until([&] { return music.isCompleted(); }, "the music of home");
    route();
    waitForSceneAtRest(driver);
}

Commands sceneCommands() {
    return {
        {"skip-opening", skipOpening}, {"preset NAME", applyPreset},   {"open SCENE", openScene},
        {"open stage ID", openStage},  {"open map FILE X Y", openMap},
    };
}

}  // namespace drive
