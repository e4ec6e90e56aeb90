/*
 * Takes the player to other maps, floors and rooms, and announces a cleared stage. Floors are
 * counted from the current map's place in the stage being played. The way back is turned into an
 * ordinary Warp, while the way forward leads through the intermission.
 */
#include "game/command/execute/Execute.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/task/stage/Intermission.h"
#include "orvel/async/Futures.h"

namespace game {
namespace {

/// The start of the floor that many after this map. Throws when there is none.
const MapInitialData& neighbouringFloor(const MapEventScene& scene, int offset) {
    const Stage* stage = Progress::stageInPlay();
    // No stage in play and a map that is not one of its floors both give -1, and so end in the
    // same exception as a missing floor.
    const int index = stage ? stage->getFloorIndexByEvent(scene.mapEvent->fileName) : -1;
    const MapInitialData* floor = index >= 0 ? stage->getMapInitialData(index + offset) : nullptr;
    if (!floor) throw FormatError("The stage in play has no such floor");
    return *floor;
}

}  // namespace

Future<> execute(MapEventScene& scene, const cmd::Warp& command) {
    // The player's present visibility is carried over, so one that is hidden arrives hidden.
    return scene.warp({.event = command.event,
                       .x = command.x,
                       .y = command.y,
                       .direction = command.direction,
                       .visible = MapController::playerVisible(),
                       .resetMapEvent = command.resetMapEvent});
}

Future<> execute(MapEventScene& scene, const cmd::NextFloor& command) {
    neighbouringFloor(scene, 1);  // A choice that leads nowhere is not offered.
    co_await Futures::delayed(0.6);
    co_await showIntermission(&scene, command.direction);
}

Future<> execute(MapEventScene& scene, const cmd::PrevFloor& command) {
    const MapInitialData& floor = neighbouringFloor(scene, -1);
    // Place and map come from the floor, the facing from the command. The temporary Warp ends with
    // this statement, which is enough because that overload is no coroutine and reads the fields
    // before it returns.
    return execute(scene, cmd::Warp{.event = floor.event, .x = floor.x, .y = floor.y, .direction = command.direction});
}

Future<> execute(MapEventScene& scene, const cmd::RoomMove& command) {
    return scene.eventController->moveRoom(command.direction, false);
}

void execute(MapEventScene& scene, const cmd::StageClear&) {
    scene.sigStageClear.dispatch();
}

}  // namespace game
