/*
 * Runs a battle for a script and restores the map afterwards. The command and the current party
 * are packed into a shared data object, a flash covers the map, and the coroutine stays suspended
 * until the map is active again. The same object brings back the result, from which victories are
 * recorded before events are updated and the map's music resumes.
 */
#include <algorithm>

#include "game/command/BattleBgHelper.h"
#include "game/command/Flags.h"
#include "game/command/execute/Execute.h"
#include "game/command/shows/BattleFlash.h"
#include "game/model/DebugConfig.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/UserDataService.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/StringUtil.h"

namespace game {
namespace {

/// The story goes on after a defeat by this one alone.
constexpr int UNBEATABLE_ENEMY = 17;
// Found anywhere in the first enemy row, it selects the deck background, unless the command names
// a background itself.
constexpr int ENEMY_AT_SEA = 51;

std::string backgroundOf(const MapEventScene& scene, const cmd::Battle& battle) {
    constexpr std::string_view UNSET = "------------";
    // The name is used without its extension: "forest.png" becomes "forest".
    if (!battle.bg.empty() && battle.bg != UNSET) return StringUtil::replaceFirst(battle.bg, ".png", "");
    if (std::ranges::count(battle.enemyInfoIds, ENEMY_AT_SEA) > 0) return BattleBgHelper::DECK;
    return BattleBgHelper::getName(scene);
}

std::shared_ptr<BattleSceneData> sceneDataOf(MapEventScene& scene, const cmd::Battle& battle) {
    const std::string background = backgroundOf(scene, battle);
    // allowLose requires the first row to be exactly {17}: neither {17, 17} nor {17, 3} qualifies.
    // The second row is not considered.
    return std::make_shared<BattleSceneData>(BattleSceneData{
        .enemyPartyInfo = EnemyPartyInfo{battle.enemyInfoIds, battle.enemyInfoIds2},
        .members = UserData::current().partyMembers(),
        .battle_bg = background,
        .battle_bg_texture = scene.assets()->getTexture(background),
        .bgm = battle.bgm,
        .enableEscape = battle.enableEscape,
        .hpCorrection = battle.hpCorrection,
        .allowLose = battle.enemyInfoIds == std::vector{UNBEATABLE_ENEMY},
    });
}

// The Ref is a by-value parameter, so the coroutine holds the cover throughout the fade even
// though callers drop the future.
Future<> liftBattleCover(Ref<Quad> cover) {
    co_await $o()->juggler()->otween(cover, 0.2).alpha(0).play();
    cover->removeFromParent(true);
}

/// Completes when the map is active again, which it never is after a defeat that ends the stage.
Future<> callBattle(std::shared_ptr<BattleSceneData> data, Quad* cover) {
    const auto lift = [cover] { liftBattleCover(cover); };
    SceneContainer* scenes = $o()->container();
    // Registered before callScene, so an activation signalled during that call is not missed.
    scenes->sigSceneActive.addOnce(cover, lift);
    return scenes->callScene(Scenes::battle(std::move(data))).then(cover, nullptr, lift);
}

void recordVictory(MapEventScene& scene, const cmd::Battle& battle) {
    UserData& player = UserData::current();
    // countDefeat governs only the event's own count. The enemy counts below go up regardless,
    // once per entry, so a row {3, 3} counts enemy 3 twice.
    if (battle.countDefeat) ++scene.mapEvent->defeatCount;
    for (const auto& row : {battle.enemyInfoIds, battle.enemyInfoIds2}) {
        for (const int enemyId : row) {
            player.addDefeatEnemyCount(enemyId);
            if (player.currentStageState) player.currentStageState->addDefeatEnemyCount(enemyId);
        }
    }
    Flags::setLocal(battle.flag);
}

}  // namespace

Future<> execute(MapEventScene& scene, const cmd::Battle& command, ScriptStep step) {
    const auto data = sceneDataOf(scene, command);
    const Ref<Quad> cover = co_await flashIntoBattle(scene, $o()->juggler());
    co_await callBattle(data, cover);

    // data is still owned here after a copy of the pointer went to the battle scene, so the result
    // can be read once that scene is done.
    if (data->result) recordVictory(scene, command);
    // Does not depend on the result: a defeat after which the story goes on erases the event too.
    if (command.eraseEvent && step.event) scene.eventController->eraseEvent(step.event);
    scene.eventController->updateEvents();
    // The save comes after the counts, the flag and the erasure, so it is made from the updated
    // state.
    if (command.eraseEvent) {
        scene.mapEvent->info.soundStopped = false;
        $userData().save();
    }
    scene.playMapBgm(scene.mapEvent->info.overrideSound);
    if (DebugConfig::current().highSpeed)
        $o()->juggler()->delayCall(0.5, [] { $o()->juggler()->speed = DebugConfig::HIGH_SPEED; });
}

}  // namespace game
