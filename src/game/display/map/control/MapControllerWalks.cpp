/*
 * Turns touches and goal tiles into walks. A tap sets a goal, findPath fills path and movePath
 * takes it tile by tile; a longer touch runs touchMove, which steps towards the finger until it
 * lifts. Each walk takes a number from _latestWalk and fails with WalkInterrupted once a newer one
 * exists. A goal that arrives while the player is held back waits in _pendingGoal and is taken up
 * between steps.
 */
#include "game/display/map/control/MapController.h"
#include "game/model/event/PathFinder.h"
#include "orvel/async/Futures.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

constexpr Millis LONGEST_TAP = 130;
// In seconds, whereas LONGEST_TAP is in milliseconds. A touch of 120 ms is a tap, one of 140 ms is
// neither tap nor hold, and one of 160 ms has begun to steer.
constexpr double HOLD_DELAY = 0.15;

bool areAdjacent(PointInt a, PointInt b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

void MapController::setPlayable(bool playable) {
    _playable = playable;
    if (playable) return;
    path.clear();
    _holdPoint.reset();
    _pendingGoal.reset();
}

// ---- Paths

int MapController::getDirection(PointInt target, PointInt from) {
    // Sideways goes first: from (2, 5) towards (4, 1) this gives RIGHT, where getFacing gives UP.
    if (target.x != from.x) return target.x > from.x ? Direction::RIGHT : Direction::LEFT;
    if (target.y != from.y) return target.y > from.y ? Direction::DOWN : Direction::UP;
    return Direction::NONE;
}

int MapController::getFacing(PointInt target, PointInt from) {
    if (target.y != from.y) return target.y > from.y ? Direction::DOWN : Direction::UP;
    return getDirection(target, from);
}

bool MapController::isPassage(PointInt tile, std::optional<PointInt> from, bool inVisibleRect) const {
    if (anywherePass) return true;
    if (inVisibleRect && !_map->visibleTileRect().contains(tile)) return false;
    const Passage passage = getPassageAt(tile.x, tile.y);
    return from ? passage.isAvailable(getDirection(tile, *from)) : passage != Passage::IMPASSABLE;
}

MapController::Path MapController::findPath(PointInt tile, bool inVisibleRect, bool nearGoal) const {
    const auto isOpen = [&](PointInt to, std::optional<PointInt> from) { return isPassage(to, from, inVisibleRect); };
    const auto isSafe = [&](PointInt to, std::optional<PointInt> from) {
        return _map->isInside(to) && _map->getDamage(to.x, to.y) <= 0 && isOpen(to, from);
    };
    // A way without harm wins even if it is longer. Only when there is none may the path cross
    // harmful tiles or make use of nearGoal.
    const Path safe = PathFinder::go(_player->tile(), tile, isSafe);
    return safe.empty() ? PathFinder::go(_player->tile(), tile, isOpen, nearGoal) : safe;
}

// ---- Walks

Future<bool> MapController::moveTo(PointInt tile, int speed, bool inVisibleRect, bool nearGoal) {
    // The path has to begin where the running step ends.
    const int walk = ++_latestWalk;
    _pendingGoal.reset();
    if (_playerStep) co_await _playerStep;
    // Say walk 5 is taking a step while two more calls take 6 and 7. After the step, 5 fails in
    // movePath and 6 fails here, so only 7 looks for a path.
    if (walk != _latestWalk) co_await Futures::error(WalkInterrupted());

    path = findPath(tile, inVisibleRect, nearGoal);
    co_return co_await movePath(_player, speed);
}

Future<bool> MapController::movePath(Ref<Character> character, int speed) {
    const int walk = ++_latestWalk;
    bool tookLastStep = false;
    while (true) {
        if (walk != _latestWalk || takePendingGoal()) co_await Futures::error(WalkInterrupted());
        // The path is a shared member, so clearing it elsewhere ends the walk here once the
        // running step is done.
        if (path.empty()) {
            if (touchObj && areAdjacent(touchObj->tile(), _player->tile())) sigTalk.dispatch(touchObj);
            break;
        }
        // The next tile is at the back: the path is stored with the goal first.
        const int direction = getDirection(path.back(), character->tile());
        path.pop_back();
        if (direction == Direction::NONE) break;
        tookLastStep = co_await move(character, direction, speed);
    }
    co_return co_await Futures::success(tookLastStep);
}

void MapController::interruptMoveTo(PointInt tile, bool nearGoal) {
    if (isPlayerHeldBack()) {
        // There is room for one goal, so a later tap replaces an earlier one.
        _pendingGoal = Goal{tile, nearGoal};
        return;
    }
    moveTo(tile, WALK_SPEED, true, nearGoal).then(this, [=, this] {
        if (!nearGoal) return;
        _player->setDirection(getFacing(tile, _player->tile()));
        // No way led beside what was tapped, so nothing answered the tap.
        if (touchObj && touchObj->tile() == tile && tile != _player->tile() && !areAdjacent(tile, _player->tile()))
            sigOutOfReach.dispatch(touchObj);
    });
}

bool MapController::takePendingGoal() {
    // Emptied before the goal is used, because interruptMoveTo stores it anew if the player is
    // still held back. A true result tells the calling walk to stop.
    const std::optional<Goal> goal = std::exchange(_pendingGoal, std::nullopt);
    if (!goal) return false;
    path.clear();
    interruptMoveTo(goal->tile, goal->nearGoal);
    return true;
}

Future<> MapController::moveToSpot(std::shared_ptr<Spot>, bool) {
    return Futures::error(IllegalOperationError("Only the world map has spots"));
}

Future<> MapController::returnPos() {
    return _recordedTile ? moveTo(*_recordedTile) : Futures::success();
}

// ---- Touches

void MapController::onTouch(const TouchEvent& event) {
    if (!_player || !_playable) return;
    const Touch& touch = event.touch;
    const Millis now = Runtime::current().clock().now();
    if (touch.phase == TouchPhase::ENDED) {
        _holdPoint.reset();
        if (now - _touchStart <= LONGEST_TAP) onTap(touch);
        return;
    }

    // A finger that comes down or moves stops a walk along a path at the next tile.
    path.clear();
    if (touch.phase == TouchPhase::BEGAN) _touchStart = now;
    // While the finger stays down only the point changes, so the delayed call is set up once for
    // each hold.
    if (std::exchange(_holdPoint, touch.global())) return;
    $o()->juggler()->delayCall(this, HOLD_DELAY, [this] {
        if (!_holdWalk || _holdWalk.isCompleted()) _holdWalk = touchMove();
    });
}

void MapController::onTap(const Touch& touch) {
    sigTouchDestination.dispatch(touch.global());
    // Becomes null on bare ground, so that movePath does not talk to an object from an earlier
    // tap.
    touchObj = getTouchObject(touch);
    if (touchObj && !touchObj->conflictEvent) return interruptMoveTo(touchObj->tile(), true);
    const Point point = touch.getLocation(*_map->mapContainer);
    interruptMoveTo(Map::getScreenToTile(point.x, point.y));
}

MapObject* MapController::getTouchObject(const Touch& touch) const {
    for (const ObjectLayer* layer : objectLayers()) {
        const Point point = touch.getLocation(*layer);
        for (MapObject* object : layer->objects()) {
            if (object == _player.get() || as<EmptyMapObject>(object)) continue;
            if (object->event && object->event->script.empty()) continue;
            // The first hit in layer order wins, even if a later object lies closer to the finger.
            if (object->bounds().inflated(TAP_MARGIN, TAP_MARGIN).contains(point)) return object;
        }
    }
    return nullptr;
}

Future<> MapController::touchMove() {
    const auto stepTowards = [this](int direction) {
        return moveTo(Direction::applyDirectionToPoint(_player->tile(), direction));
    };
    // The pending goal has to be asked for first, since moveTo would discard it. The point is read
    // anew each round, so a moving finger steers.
    while (!takePendingGoal() && _holdPoint) {
        const auto [main, second] = directionsTowards(*_holdPoint);
        sigTouchDestination.dispatch(*_holdPoint);
        const bool stepped = co_await stepTowards(main);
        if (!stepped && _holdPoint) co_await stepTowards(second);
    }
}

/// The longer axis first.
std::array<int, 2> MapController::directionsTowards(Point screenPoint) const {
    // Measured from the middle of the player's lower edge. A way of (30, -50) gives UP, then
    // RIGHT; equal lengths put the sideways direction first.
    const Point reference = _player->position() + Point{_player->width() / 2, _player->height()};
    const Point way = screenPoint - _map->eventLayer->localToGlobal(reference);
    const int sideways = way.x > 0 ? Direction::RIGHT : Direction::LEFT;
    const int upOrDown = way.y > 0 ? Direction::DOWN : Direction::UP;
    return std::abs(way.x) < std::abs(way.y) ? std::array{upOrDown, sideways} : std::array{sideways, upOrDown};
}

}  // namespace game
