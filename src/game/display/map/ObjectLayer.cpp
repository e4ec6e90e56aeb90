/*
 * Keeps the map objects of one layer, switches event figures on and off as the view moves, and can
 * draw those figures into one still picture. The last visible tile area is remembered, so a single
 * object can be culled between two moves of the view.
 */
#include "game/display/map/ObjectLayer.h"

#include "game/display/map/objects/TreasureMapObject.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace game {

std::vector<MapObject*> ObjectLayer::objects() const {
    std::vector<MapObject*> found;
    for (const auto& child : children())
        if (auto* object = as<MapObject>(child)) found.push_back(object);
    return found;
}

void ObjectLayer::updateLayer(const TileRect& visibleTiles) {
    _visibleTiles = visibleTiles;
    for (MapObject* object : objects()) cull(object);
}

void ObjectLayer::cull(MapObject* object) const {
    // Objects without an event keep their visibility, and nothing is culled before the first
    // updateLayer.
    if (!object->event || !_visibleTiles) return;
    const TileRect& visibleTiles = *_visibleTiles;
    // Two tiles wider on each side and three taller above and below: a view at (10, 10) of 20 by
    // 15 becomes (8, 7) of 24 by 21.
    const TileRect nearView{visibleTiles.x - 2, visibleTiles.y - 3, visibleTiles.width + 4, visibleTiles.height + 6};
    object->setLayerVisible(nearView.contains(object->tile()));
}

Ref<DisplayObject> ObjectLayer::createFullMap() {
    const auto fullMap = make<Sprite>();
    std::map<const TextureSheet*, Ref<QuadBatch>> batches;
    for (MapObject* object : objects()) {
        const auto* character = as<Character>(object);
        const Image* frame = character ? character->currentImage() : nullptr;
        if (!frame || !object->event || as<TreasureMapObject>(object)) continue;

        // One batch for each texture sheet, stacked in the order in which the sheets first turn
        // up.
        Ref<QuadBatch>& batch = batches[frame->texture()->sheet().get()];
        if (!batch) batch = fullMap->addChild(make<QuadBatch>());
        const Point corner = object->position() - Point{object->pivotX(), object->pivotY()};
        $t(frame->texture()).smoothing(frame->smoothing()).scale(frame->scale()).point(corner).addToBatch(batch);
    }
    return fullMap;
}

}  // namespace game
