/*
 * Looks after the objects of a map: puts them on layers and tiles, passes on the frame time, sorts
 * them by depth and keeps the party's visibility. init sorts the layers and focuses the player,
 * and start joins the parent clock and listens for touches until dispose undoes this. The `layer`
 * field of an object decides where addObject puts it and where removeObject looks for it.
 */
#include "game/display/map/control/MapController.h"

#include <unordered_map>

namespace game {
namespace {

// Reached through single<>, not through a controller, so the value outlasts a change of map.
struct PartyVisibility {
    bool visible = true;
};

}  // namespace

void MapController::init() {
    updateZOrder();
    if (_player) setFocus(_player);
}

void MapController::start(Juggler* parentClock) {
    parentClock->add(this);
    _map->mapContainer->signals().touch.add(this, &MapController::onTouch);
}

void MapController::dispose() {
    _isDisposed = true;
    sigCharaMoved.removeAll();
    sigTalk.removeAll();
    sigOutOfReach.removeAll();
    _map->mapContainer->signals().touch.remove(this);
    damageCallback = nullptr;
    _juggler->stop();
}

void MapController::advanceTime(double seconds) {
    _juggler->advanceTime(seconds);
    // Only the beat stops here; steps and scrolls on the juggler run on.
    if (!animateObject) return;
    _animationSeconds += seconds;
    // The beat is shared, so objects animate in unison. With 0.33 seconds a beat, 0.1 gives beat 1
    // and 0.34 gives beat 2.
    const int beat = toInt32(std::ceil(_animationSeconds / ANIMATE_SEC));
    for (const ObjectLayer* layer : objectLayers())
        for (const auto& child : layer->children())
            if (auto* object = child->visible() ? as<MapObject>(child) : nullptr) object->animate(beat);
}

// ---- The party

void MapController::setPlayer(Character* player) {
    // Must be read before `_player` changes. It is also true when both are null, so a first player
    // gets the focus if nothing else has it.
    const bool hadFocus = _focusObject.get() == _player.get();
    if (_player && _focusBeforeScroll.get() == _player.get()) _focusBeforeScroll = player;
    _player = player;
    if (!player) return;
    addObject(player);
    if (hadFocus) setFocus(player);
}

bool MapController::playerVisible() {
    return single<PartyVisibility>().visible;
}

void MapController::rememberPlayerVisible(bool visible) {
    single<PartyVisibility>().visible = visible;
}

void MapController::setPlayerVisible(bool visible) {
    rememberPlayerVisible(visible);
    const auto apply = [visible](Character* character) {
        character->setEventVisible(visible);
        if (visible) character->setAlpha(1);
    };
    if (_player) apply(_player);
    std::ranges::for_each(followers, apply);
}

std::optional<int> MapController::followerIndex(const DisplayObject* object) const {
    const auto found = std::ranges::find(followers, object, &Ref<Character>::get);
    return found == followers.end() ? std::nullopt : std::optional<int>(found - followers.begin());
}

// ---- Layers

std::vector<ObjectLayer*> MapController::objectLayers() const {
    if (_map->underRouteLayer) return {_map->eventLayer, _map->underRouteLayer, _map->overMapLayer};
    return {_map->eventLayer, _map->overMapLayer};
}

/// The event layer stands in for one that the map lacks.
ObjectLayer* MapController::layerOf(const MapObject* object) const {
    if (object->layer == MapObject::LAYER_OVER_MAP) return _map->overMapLayer;
    if (object->layer == MapObject::LAYER_UNDER_ROUTE && _map->underRouteLayer) return _map->underRouteLayer;
    return _map->eventLayer;
}

bool MapController::addObject(MapObject* object) {
    ObjectLayer* layer = layerOf(object);
    // An object whose `layer` has changed since it was added passes this test and moves to its new
    // layer.
    if (object->parent() == layer) return false;
    layer->addChild(object);
    updatePosition(object);
    return true;
}

void MapController::removeObject(MapObject* object) {
    // Searches the layer that the object names now, so after a change of `layer` call addObject
    // before removing it.
    layerOf(object)->removeChild(object);
}

void MapController::updatePosition(MapObject* object) {
    const Rectangle tile = Map::getTileRect(object->posX, object->posY);
    object->setPivot(object->width() / 2, object->height() / 2);
    // The feet stand on the tile's lower edge and taller figures reach up. For left 48, bottom 96
    // and a figure of 24 by 32, the pivot is (12, 16) and the position (60, 80).
    object->setPosition(tile.left() + object->pivotX(), tile.bottom() - object->pivotY());
}

/// On one row the player is in front of the followers, and they of one another in their order.
int MapController::depthOf(const DisplayObject& object) const {
    constexpr int PLAYER_LEAD = 8;
    // For figures of equal height on one row, a base of 112 gives the player 120 and the followers
    // 119, 118 and so on. The next row starts at 136, so the lead does not reach past it.
    int depth = toInt32(object.y() + object.height());
    if (&object == _player.get()) depth += PLAYER_LEAD;
    if (const auto index = followerIndex(&object)) depth += PLAYER_LEAD - 1 - *index;
    if (const auto* figure = dynamic_cast<const MapObject*>(&object); figure && figure->conflictEvent)
        depth -= Map::TILE_SIZE;
    return depth;
}

void MapController::updateZOrder() {
    for (ObjectLayer* layer : objectLayers()) {
        if (layer->numChildren() < 2) continue;
        std::unordered_map<const DisplayObject*, int> depths;
        for (const auto& child : layer->children())
            if (child->visible()) depths[child] = depthOf(*child);
        layer->sortChildren([&](const DisplayObject& a, const DisplayObject& b) {
            // Hidden children go to the end and count as equal among themselves, so their missing
            // depths are not looked up.
            return a.visible() && (!b.visible() || depths[&a] < depths[&b]);
        });
    }
}

Point MapController::calcEmotionGlobalPoint(const Character* character) const {
    // For position (60, 80), pivot (12, 16) and height 32 the point is (51, 42) in layer units,
    // above the figure's top left corner at (48, 64).
    if (!character) return {};
    return _map->eventLayer->localToGlobal(
        {character->x() - character->pivotX() + 3, character->y() - character->pivotY() - character->height() + 10});
}

}  // namespace game
