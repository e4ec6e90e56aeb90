/*
 * Leads the party through a room's exit. A move walks the player to the exit, then clears the
 * stage, warps, leaves the map or enters the neighbouring room, tested in that order. Entering
 * makes the new room current before anyone has stepped into it, scrolls the view alongside the
 * steps, and ends with a walk to a spot or with a save.
 */
#include "game/command/EventController.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/UserDataService.h"
#include "orvel/async/Futures.h"

namespace game {

RoomPtr EventController::playerRoom() const {
    return _mapEvent->getRoomByPoint(_mapController->player()->posX, _mapController->player()->posY);
}

Future<> EventController::roomCenter(bool isPlayer, RoomPtr room, double seconds, int fromDirection) {
    // Both fields change before the view has moved, so whatever runs during the scroll already
    // sees the new room.
    curRoom = room;
    _mapEvent->fromDirection = fromDirection;
    const TileRect tiles = room->tiles();
    // The centre may fall inside a tile: a room at x 10 that is 9 tiles wide is centred on 14.5.
    return _mapController->setCenter(isPlayer, tiles.x + tiles.width / 2.0, tiles.y + tiles.height / 2.0, seconds);
}

Future<RoomMoveResult> EventController::moveRoom(int direction, bool onMovedCheckScript) {
    const std::optional<PointInt> exit = curRoom->getExit(direction, _mapEvent->fromDirection);
    if (!exit) co_return co_await Futures::success(RoomMoveResult::NO_EXIT);
    // Read without a test: a side that has an exit must have a route too.
    const RoomRoute route = *curRoom->getRoute(direction);
    const PointInt nextCell = Direction::applyDirectionToPoint({curRoom->x, curRoom->y}, direction);
    const RoomPtr nextRoom = _mapEvent->getRoom(nextCell.x, nextCell.y);

    const int moveSpeed = _scene->isWorldMap() ? MapController::FASTEST_SPEED : MapController::WALK_SPEED;
    co_await _mapController->moveTo(*exit, moveSpeed);
    _mapController->player()->setDirection(direction);
    if (_mapController->player()->tile() != *exit) co_return RoomMoveResult::NOT_ENTERED;

    // Clearing the stage wins even over a warp that has no neighbouring room. The warp is tested
    // before the plain exit, because without that room it would count as leaving too.
    const bool leavesMap = !nextRoom || route.type == RoomRoute::TYPE_EXIT;
    if (leavesMap && _mapEvent->info.stageClear) {
        _scene->sigStageClear.dispatch();
        co_return RoomMoveResult::NOT_ENTERED;
    }
    if (route.type == RoomRoute::TYPE_WARP) {
        co_await warpByRoute(route);
        co_return RoomMoveResult::WARPED;
    }
    if (leavesMap) {
        _scene->leaveThroughExit();
        co_return RoomMoveResult::NOT_ENTERED;
    }
    co_await enterRoom(nextRoom, direction, route.targetSpot);
    if (onMovedCheckScript) co_await checkAndRunEvent();
    co_return RoomMoveResult::ENTERED;
}

Future<> EventController::warpByRoute(RoomRoute route) {
    const bool keepsFacing = route.warpDirection == Direction::NONE;
    const int facing = keepsFacing ? _mapController->player()->direction() : route.warpDirection;
    co_await _scene->filterContainer->fadeOut();
    co_await _scene->warp(
        {.event = route.warpEvent, .x = route.warpX, .y = route.warpY, .direction = facing, .fade = true});
}

Future<> EventController::enterRoom(RoomPtr room, int direction, std::shared_ptr<Spot> targetSpot) {
    // Not awaited until the two steps are done, so scroll and walk run together. A party that
    // leaves to the right has the left recorded as its side of entry.
    const Future<> scrolling = roomCenter(true, room, 0.3, Direction::reverse(direction));
    co_await _mapController->moves(_mapController->player(), {direction, direction}, MapController::WALK_SPEED);
    co_await scrolling;
    co_await (targetSpot ? _mapController->moveToSpot(targetSpot) : saveLater());
}

Future<> EventController::saveLater() {
    co_await _scene->juggler()->later();
    // A script that has started during the wait cancels the save, and sigDoneSaveAfterMove with
    // it.
    if (scriptRunning()) co_return;

    // A save that fails is reported, and the walk goes on.
    Runtime::current().guarded([this] {
        const UserData& record = UserData::current();
        // runScript sets needFullSave for scripts that do more than show messages; without it the
        // position alone is written.
        if (record.needFullSave) return $userData().save();
        $userData().savePlayerPosition({.enable = true,
                                        .x = _mapEvent->startX,
                                        .y = _mapEvent->startY,
                                        .direction = _mapEvent->info.startDirection,
                                        .fromDirection = _mapEvent->fromDirection,
                                        .openedRooms = record.playerPosition.openedRooms});
    });
    sigDoneSaveAfterMove.dispatch();
}

}  // namespace game
