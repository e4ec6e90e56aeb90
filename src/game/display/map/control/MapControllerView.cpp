/*
 * Moves the map under the screen, either to a given point or along with a focus object. Scrolls
 * end in a tween or in jumpViewTo, and both announce the distance before the map moves and refresh
 * the layers as it does. scrollScreen gives the focus to the map's scroller and walks it like any
 * other object; scrollReturn walks it back and restores the focus.
 */
#include "game/display/map/control/MapController.h"
#include "orvel/async/Futures.h"

namespace game {

Future<> MapController::setCenter(bool isPlayer, double x, double y, double seconds) {
    return scrollTo(_map->getScrollPoint(Point{x, y} * Map::TILE_SIZE), isPlayer, seconds);
}

Future<> MapController::setFocus(MapObject* object, double seconds) {
    // Stored even under scrollLock, so that followFocus has the right object once the lock is off.
    _focusObject = object;
    if (scrollLock) return Futures::success();
    return scrollTo(_map->getScrollPoint(object->position()), object == _player.get(), seconds);
}

void MapController::followFocus() {
    if (!scrollLock) jumpViewTo(_map->getScrollPoint(_focusObject->position()), _focusObject.get() == _player.get());
}

Future<> MapController::scrollTo(Point target, bool isPlayer, double seconds) {
    if (seconds <= 0) {
        jumpViewTo(target, isPlayer);
        return Futures::success();
    }
    announceScroll(target, isPlayer, seconds);
    const auto updateLayers = [map = _map.get()](double) { map->updateLayers(); };
    return _juggler->otween(_map, seconds).pos(target.x, target.y).animate(0, 1, updateLayers).play();
}

void MapController::jumpViewTo(Point target, bool isPlayer) {
    announceScroll(target, isPlayer, 0);
    _map->setPosition(target);
    _map->updateLayers();
}

void MapController::announceScroll(Point target, bool isPlayer, double seconds) {
    // Reads the old position, so it must run before the map moves. A map at x -100 bound for -148
    // reports 48; no signal is sent when nothing would move.
    const Point distance = _map->position() - target;
    if (distance != Point{}) _map->sigScrollMap.dispatch(isPlayer, seconds, distance.x, distance.y);
}

Future<> MapController::scrollScreen(std::vector<int> directions, int speed) {
    EmptyMapObject* scroller = _map->scroller;
    // A further call while the scroller has the focus goes on from where it stands and keeps the
    // focus to return to.
    if (_focusObject.get() != scroller) {
        MapObject* from = _focusObject ? _focusObject.get() : _player.get();
        _focusBeforeScroll = from;
        scroller->setTile(from->tile());
        scroller->setPosition(from->position());
        scroller->setSize(from->width(), from->height());
    }
    setFocus(scroller);
    co_await moves(scroller, directions, speed);
    _scrolledDirections.insert(_scrolledDirections.end(), directions.begin(), directions.end());
}

Future<> MapController::scrollReturn() {
    // RIGHT, RIGHT, DOWN is walked back as UP, LEFT, LEFT.
    std::vector<int> wayBack(_scrolledDirections.rbegin(), _scrolledDirections.rend());
    std::ranges::transform(wayBack, wayBack.begin(), Direction::reverse);
    co_await moves(_map->scroller, wayBack, WALK_SPEED);
    if (_focusBeforeScroll) co_await setFocus(std::exchange(_focusBeforeScroll, nullptr));
    _scrolledDirections.clear();
}

}  // namespace game
