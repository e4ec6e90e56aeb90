/*
 * Takes the player from the map to other scenes, or saves, at a script's word. The routes that
 * give up a stage go through giveUpStage before they change the scene. visitTownShop returns its
 * future, so the script waits for it; the steps that return nothing let the script run on.
 */
#include "game/command/Flags.h"
#include "game/command/hooks/Hook.h"
#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/FlagId.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/scenes/story/OpeningPirukeTalkTask.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

void giveUpStage() {
    // The loss is entered before the save, so that it is part of what gets written.
    $userData().loseStage();
    $userData().save();
}

// The routes to the world map pass an unset `next`, so they name no main scene.
void leaveMapFor(std::optional<MainScene> next) {
    TransitionSceneUtil::transitHomeWhenEndStage(0.5, {}, next);
}

void giveUpAndGoToHeaven() {
    giveUpStage();
    $o()->container()->replaceScene(Scenes::gotoHeaven());
}

void giveUpAndGoHome() {
    giveUpStage();
    leaveMapFor(MainScene::HOME_ROOM);
}

void giveUpAndGoToWorldMap() {
    giveUpStage();
    leaveMapFor({});
}

void leaveRude(MapEventScene& scene) {
    // With the flag already on, leaving counts as giving up the stage. Otherwise only the signal
    // is dispatched, and nothing is lost or saved here.
    if (Flags::isGlobalOn(FlagId::CLEAR_SPOT_RUDE)) return giveUpAndGoToWorldMap();
    scene.sigSpotClear.dispatch();
}

void startNumberedStage(MapEventScene&, HookArguments id) {
    const Stage* stage = $master().getStageById(id.integer());
    // A text that is no number is looked up as stage 0. The error quotes the text itself, so
    // "start_stage_x" is reported with its "x" and not with a 0.
    if (!stage) throw FormatError("There is no stage " + id.text);
    TransitionSceneUtil::transitMapEventSceneWhenStartingStage(stage);
}

void fallIntoSuzakusCellar(MapEventScene& scene) {
    scene.warpWithFalling(
        {.event = "stage5_11_b1f_demo.event", .x = 13, .y = 12, .direction = Direction::DOWN, .visible = false});
}

Future<> visitTownShop() {
    return $o()->container()->callScene(Scenes::townShop(), make<DravoniFadeTransition>(0.3, 0, 0.2));
}

// Returns nothing, so the script does not wait until the scene has been pushed.
void enterLastScene() {
    $o()->container()->pushScene(Scenes::last(), make<DravoniFadeTransition>(1.6, 0.1, 1.2));
}

}  // namespace

Hooks routeHooks() {
    static const Hook HOOKS[] = {
        {"opening_piruke_talk", [] { return make<OpeningPirukeTalkTask>($o()->topLayer())->start(); }},
        {"gotoHeaven", giveUpAndGoToHeaven},
        {"transitHome", giveUpAndGoHome},
        {"transitStageSelect", giveUpAndGoToWorldMap},
        {"transitStageSelectWithoutSave", [] { leaveMapFor({}); }},
        {"spot_clear_rude", leaveRude},
        {"save", [] { $userData().save(); }},
        {"start_stage_*", startNumberedStage},
        {"fall_to_suzaku_b1f", fallIntoSuzakusCellar},
        {"transitShopScene", visitTownShop},
        {"transitLastScene", enterLastScene},
        {"transitEnding", TransitionSceneUtil::transitEnding},
        {"show_next_demo", TransitionSceneUtil::startNextMaouDemo},
        {"occur_error", [] { throw Error("test error!"); }},
    };
    return HOOKS;
}

}  // namespace game
