/*
 * Moves the party to another place, on the same map or on a different one. A flag can put a
 * falling scene in front, after which the warp goes on by the usual way. Within the map the party
 * is set down anew and the view centred on the target's room; for another map this one is marked
 * as over, archived with the stage and replaced by a new scene.
 */
#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/Progress.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "orvel/async/Futures.h"
#include "orvel/core/scene/SceneContainer.h"

namespace game {

Future<> MapEventScene::warp(WarpTarget target) {
    if (Progress::isOn(FlagId::INSERT_FALLING_SCENE)) return warpWithFalling(std::move(target));
    return target.event == mapEvent->fileName ? warpWithinMap(std::move(target)) : warpToOtherMap(std::move(target));
}

Future<> MapEventScene::warpWithFalling(WarpTarget target) {
    co_await firstActivation();
    const Completer<> landed;
    co_await container()->pushScene(Scenes::falling(landed));
    co_await landed.future();
    // Cleared once the fall is done; otherwise the next warp would fall again.
    UserData::current().gflags.set(FlagId::INSERT_FALLING_SCENE, false);
    // The falling scene is not popped on this path, as replaceScene puts the next map in its
    // place.
    if (target.event != mapEvent->fileName) co_return co_await warpToOtherMap(target);

    co_await container()->popScene();
    // The fall stands in for the fade-out. Taking the flag from the target keeps warpWithinMap
    // from fading at all, and leaves the fade-in to the last line.
    const bool liftsFade = std::exchange(target.fade, false);
    co_await warpWithinMap(target);
    if (liftsFade) co_await filterContainer->fadeIn();
}

Future<> MapEventScene::warpWithinMap(WarpTarget target) {
    const PointInt tile{target.x, target.y};
    const RoomPtr room = mapEvent->getRoomByPoint(tile.x, tile.y);
    // Checked before the fade-out, so that a bad target cannot leave the screen dark.
    if (!room) throw FormatError(fmt::format("the warp to ({}, {}) leads outside every room", tile.x, tile.y));
    if (target.fade) co_await filterContainer->fadeOut();

    Characters party = mapController->followers;
    party.push_back(mapController->player());
    for (Character* character : party) {
        character->setTile(tile);
        character->setDirection(target.direction);
        // refreshMembers puts additional followers on the tile behind somebody, which without this
        // reset could be one from before the warp.
        character->prevPos.reset();
    }
    refreshMembers();
    mapEvent->setPlayerPosition(tile, mapController->player()->direction());
    mapController->setPlayerVisible(target.visible);
    target.visible_ui ? showHeaderAndFooter() : hideHeaderAndFooter();
    eventController->roomCenter(false, room);

    if (!target.fade) co_return;
    co_await Futures::delayed(0.3);
    co_await filterContainer->fadeIn();
}

Future<> MapEventScene::warpToOtherMap(WarpTarget target) {
    co_await firstActivation();
    // From here on endPlay returns false, so no ending can start while the map is being left.
    _isOver = true;
    // After a fall this is no longer the current scene, and a save would not ask it.
    mapEvent->startupScript = map->toStartupScript();
    // Comes after startupScript is set, so that the event is archived with it.
    if (const StageStatePtr state = UserData::current().currentStageState) state->archiveMapEvent(*mapEvent);
    map->removeAnimation();

    const Character* leader = mapController->player();
    // A target direction of NONE keeps the way the leader faces now.
    const MapSceneData next{.event = target.event,
                            .x = target.x,
                            .y = target.y,
                            .direction = target.direction == Direction::NONE ? leader->direction() : target.direction,
                            .visible = target.visible,
                            .visible_ui = target.visible_ui,
                            .resetMapEvent = target.resetMapEvent,
                            .fromWarp = true};
    sigEndMap.dispatch(*mapEvent, leader->posX, leader->posY);
    // Captures a plain bool, so the callback does not reach into the scene that is being replaced.
    const auto whileCovered = [fromWorldMap = mapEvent->isStageSelectFile()] {
        return fromWorldMap ? TransitionSceneUtil::loadBeforeTransitMapEventScene() : Futures::success();
    };
    co_await container()->replaceScene(Scenes::fieldMap(next),
                                       make<DravoniFadeTransition>(0.6, 0.3, 0.6, 0x000000, whileCovered));
}

}  // namespace game
