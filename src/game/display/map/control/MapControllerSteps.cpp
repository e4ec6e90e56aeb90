/*
 * Decides whether a map object may go one tile further, and carries it there. move checks the way,
 * sets the followers going and hands over to step, which slides the object with a tween and
 * changes its tile only when the slide is over. Until then tile() is still the tile being left,
 * and the followers rely on that. simpleMoves slides too, but without checks, followers or
 * prevPos.
 */
#include "game/display/map/control/MapController.h"
#include "orvel/async/Futures.h"

namespace game {

// Speed 0 lands on index 3 and gives 0.15 s; -3 and anything below give 0.5 s. The table has six
// entries, so FASTEST_SPEED must not exceed 2.
double MapController::stepSeconds(int speed) {
    constexpr int SLOWEST_SPEED = -3;
    constexpr std::array SPEEDS{0.5, 0.25, 0.2, 0.15, 0.1, 0.05};
    return SPEEDS[std::clamp(speed, SLOWEST_SPEED, FASTEST_SPEED) - SLOWEST_SPEED];
}

// ---- What bars the way

bool MapController::isHitEvent(int x, int y, const MapObject* except) const {
    const auto blocks = [&](const Ref<DisplayObject>& child) {
        const auto* object = child->visible() ? as<MapObject>(child) : nullptr;
        // The player and the followers bar nobody's way, so they can share a tile. A hidden object
        // or one with conflictEvent set bars nothing either.
        return object && object->hitArea().contains({x, y}) && object != except && object != _player.get() &&
               !object->conflictEvent && !followerIndex(object);
    };
    return std::ranges::any_of(
        objectLayers(), [&](const ObjectLayer* layer) { return std::ranges::any_of(layer->children(), blocks); });
}

Passage MapController::getPassageAt(int x, int y, const MapObject* except) const {
    if (anywherePass) return Passage::PASSABLE;
    return isHitEvent(x, y, except) ? Passage::IMPASSABLE : _map->getPassageAt(x, y);
}

bool MapController::canStep(const MapObject* object, int direction) const {
    if (!Direction::isValid(direction)) return false;
    if (object == _map->scroller.get()) return true;
    const PointInt target = Direction::applyDirectionToPoint(object->tile(), direction);
    // A step RIGHT needs the target open for RIGHT and the present tile open for LEFT. The object
    // is excepted on its own tile, or it would bar itself.
    return getPassageAt(target.x, target.y).isAvailable(direction) &&
           getPassageAt(object->posX, object->posY, object).isAvailable(Direction::reverse(direction));
}

// ---- Steps

Future<bool> MapController::move(Ref<MapObject> object, int direction, int speed) {
    const bool isPlayer = object.get() == _player.get();
    if ((isPlayer && isPlayerHeldBack()) || !canStep(object, direction)) return Futures::success(false);
    if (!isPlayer) return step(object, direction, speed);
    // Has to come before the player's step, because the first follower heads for the tile the
    // player still holds.
    followPlayer(object, speed);
    return _playerStep = step(object, direction, speed);
}

Future<bool> MapController::step(Ref<MapObject> object, int direction, int speed) {
    beginSteps(object, direction);
    OTween& tween = slide(object, direction, speed);
    tween.animate(0, 1, [controller = WeakRef(this), walker = object.get()](double) {
        if (controller && controller->focusObject() == walker) controller->followFocus();
    });
    const Future<> sliding = tween.play();
    if (object.get() == _player.get()) _playerSlide = sliding;
    co_await sliding;

    const bool isFirstStep = !object->prevPos;
    object->prevPos = object->tile();
    enterNextTile(object, direction);
    settle(object, isFirstStep);

    // Still part of the step, so whoever waits for _playerStep also waits for the damage callback.
    const int damage = _map->getDamage(object->posX, object->posY);
    if (damage > 0 && damageCallback && object.get() == _player.get()) co_await damageCallback(damage);
    co_return true;
}

Future<> MapController::moves(Ref<MapObject> object, std::vector<int> directions, int speed) {
    // The result of each move is ignored: a barred step is skipped and the rest are still tried.
    for (const int direction : directions) co_await move(object, direction, speed);
}

Future<> MapController::simpleMoves(Ref<MapObject> object, int direction, int count, int speed) {
    beginSteps(object, direction);
    for (int done = 0; done < count; ++done) {
        co_await slide(object, direction, speed).play();
        enterNextTile(object, direction);
    }
    settle(object, false);
}

Future<> MapController::followPlayer(const MapObject* leader, int speed) {
    std::vector<Future<>> steps;
    PointInt target = leader->tile();
    for (const Ref<Character>& follower : followers) {
        const int direction = getDirection(target, follower->tile());
        if (direction != Direction::NONE) steps.push_back(move(follower, direction, speed));
        // A follower without prevPos passes its own target on. Two followers that start on the
        // player's tile stay put during its first step, both enter the next tile on the second and
        // part on the third.
        if (follower->prevPos) target = follower->tile();
    }
    for (const Future<>& taken : steps) co_await taken;
}

void MapController::beginSteps(MapObject* object, int direction) {
    _moving = true;
    if (auto* character = as<Character>(object)) character->setDirection(direction);
}

/// Along one axis only, so that a jump can go on meanwhile.
OTween& MapController::slide(MapObject* object, int direction, int speed) {
    const PointInt delta = Direction::applyDirectionToPoint({}, direction);
    OTween& tween = _juggler->otween(object, stepSeconds(speed));
    if (delta.x != 0) tween.x(object->x() + delta.x * Map::TILE_SIZE);
    if (delta.y != 0) tween.y(object->y() + delta.y * Map::TILE_SIZE);
    return tween;
}

void MapController::enterNextTile(MapObject* object, int direction) {
    object->setTile(Direction::applyDirectionToPoint(object->tile(), direction));
    layerOf(object)->cull(object);
}

void MapController::settle(MapObject* object, bool isFirstStep) {
    // Cleared before the signal goes out, so listeners find the object at rest on its new tile.
    _moving = false;
    updatePosition(object);
    updateZOrder();
    if (auto* character = as<Character>(object)) sigCharaMoved.dispatch(character, isFirstStep);
}

}  // namespace game
