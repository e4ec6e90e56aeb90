/*
 * Steers the script itself through jumps, endings, pauses and flags. The four flag commands write
 * the flag first and then have the event controller update the events, so that the update works
 * with the new value. Global flags additionally affect the passages of the world map, and setting
 * one elsewhere can announce a key item.
 */
#include "game/command/Flags.h"
#include "game/command/execute/Execute.h"
#include "game/command/hooks/Hook.h"
#include "game/model/item/Valuables.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/world/WorldMapScripting.h"
#include "game/ui/SoundUtil.h"
#include "game/ui/VelquinUi.h"
#include "orvel/async/Futures.h"

namespace game {

void execute(MapEventScene& scene, const cmd::Jump& command) {
    scene.eventController->jumpToLabel(command.label);
}

void execute(MapEventScene& scene, const cmd::ScriptEnd&) {
    scene.eventController->endScript();
}

void execute(MapEventScene& scene, const cmd::Comment& command) {
    if (command.comment != "refresh_piruke_anime") return;
    // Without a ui only the companion display is skipped; the members are refreshed in either
    // case.
    if (scene.ui) {
        scene.ui->setCompanionVisible(true);
        scene.ui->playCompanionWait();
    }
    scene.refreshMembers(false, true);
}

Future<> execute(MapEventScene& scene, const cmd::Wait& command) {
    return scene.juggler()->delay(command.time);
}

Future<> execute(MapEventScene& scene, const cmd::KeyWait&) {
    const Completer<> released;
    // Stays alive in the coroutine until the future completes, so the touch handler has an owner
    // for as long as the script waits.
    const auto listener = make<Object>();
    scene.signals().touch.add(listener.get(), [released](const TouchEvent& event) {
        // Only the end of a touch counts, including one that began before this command.
        if (event.touch.phase == TouchPhase::ENDED) released.complete();
    });
    co_await released.future();
}

Future<> execute(MapEventScene& scene, const cmd::Generic& command) {
    return runHook(scene, command.id);
}

Future<> execute(MapEventScene& scene, const cmd::GFlagOn& command) {
    constexpr double SLOW_SECONDS_PER_TILE = 0.2;
    Flags::global().set(command.flag);
    scene.eventController->updateEvents();
    // On the world map the command ends here: the script can wait for the passages, and no key
    // item alert follows.
    if (auto* world = as<WorldMapScripting>(&scene)) return world->updatePassages(SLOW_SECONDS_PER_TILE);

    const auto keyItem = Valuables::getName(command.flag);
    if (!keyItem) return {};
    SoundUtil::playCommonSe("se_get_item", 0.05);
    return VelquinUi::showAlert("「" + *keyItem + "」を手に入れた。", true, "OK", "貴重品ゲット！");
}

void execute(MapEventScene& scene, const cmd::GFlagOff& command) {
    Flags::global().set(command.flag, false);
    scene.eventController->updateEvents();
    // The returned future is dropped, so the script does not wait for the passages as it can after
    // GFlagOn.
    if (auto* world = as<WorldMapScripting>(&scene)) world->updatePassages();
}

void execute(MapEventScene& scene, const cmd::LFlagOn& command) {
    Flags::setLocal(command.flag);
    scene.eventController->updateEvents();
}

void execute(MapEventScene& scene, const cmd::LFlagOff& command) {
    Flags::setLocal(command.flag, false);
    scene.eventController->updateEvents();
}

}  // namespace game
