/*
 * Turns touches on the world map into walks and signals. onTouch finds the marker, announces it
 * and calls moveToSpot, which walks the leader there, gathers the followers and then sends
 * sigMovedToSpot. By default findPath admits only tiles in passages, which must be filled from
 * outside before the party can walk.
 */
#include "game/scenes/world/StageSelectMapController.h"

#include "game/model/event/MapEvent.h"
#include "game/model/event/PathFinder.h"

namespace game {

MapController::Path StageSelectMapController::findPath(PointInt tile, bool inVisibleRect, bool nearGoal) const {
    const RoomPtr area = _worldMap->mapEvent()->getRoomByPoint(player()->posX, player()->posY);
    const auto isOpen = [&](PointInt to, std::optional<PointInt> from) {
        if (!inVisibleRect) return isPassageAll(to, from);
        // On some screens the rows in view miss the area's last one, and with it its exit.
        const bool isNear = _worldMap->visibleTileRect().contains(to) || (area && area->tiles().contains(to));
        return isNear && !isHitEvent(to.x, to.y) && passages.contains(to);
    };
    return PathFinder::go(player()->tile(), tile, isOpen, nearGoal);
}

Future<> StageSelectMapController::moveToSpot(SpotPtr spot, bool showPanel) {
    co_await moveTo({spot->x, spot->y}, FASTEST_SPEED);
    // One step for each follower, awaited in turn, so that a line of two gets two steps to close
    // up before the party turns to face down.
    for (std::size_t step = 0; step < followers.size(); ++step) co_await followPlayer(player(), WALK_SPEED);

    player()->setDirection(Direction::DOWN);
    _worldMap->mapEvent()->info.startDirection = Direction::DOWN;
    for (const auto& follower : followers) follower->setDirection(Direction::DOWN);
    sigMovedToSpot.dispatch(spot, showPanel);
}

void StageSelectMapController::onTouch(const TouchEvent& event) {
    if (!playable() || event.touch.phase != TouchPhase::ENDED) return;
    sigTouchDestination.dispatch(event.touch.global());
    touchObj = getTouchObject(event.touch);
    // An object with an event takes the touch from any marker beneath it.
    if (touchObj && touchObj->touchEvent) return sigTouch.dispatch(touchObj);

    const SpotImage* marker = getTouchSpotImage(event.touch);
    if (!marker) return;
    // Sent before the walk, so the flag tells where the leader stood at the touch. A tap during a
    // walk still sends it but starts no second walk.
    sigTouchSpot.dispatch(marker->spot, player()->tile() == PointInt{marker->spot->x, marker->spot->y});
    if (!moving()) moveToSpot(marker->spot);
}

SpotImage* StageSelectMapController::getTouchSpotImage(const Touch& touch) const {
    const Point point = touch.getLocation(*_worldMap->spotLayer);
    for (const auto& marker : _worldMap->spotImages())
        if (marker->bounds().inflated(TAP_MARGIN, TAP_MARGIN).contains(point)) return marker;
    return nullptr;
}

void StageSelectMapController::dispose() {
    MapController::dispose();
    sigTouchSpot.removeAll();
    sigMovedToSpot.removeAll();
}

}  // namespace game
