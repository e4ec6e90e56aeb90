/*
 * Keeps a map object's tile, animation frame and two visibility switches; a frame is redrawn
 * through `update` only when its number changes, and the object is shown only while both switches
 * are on.
 */
#include "game/display/map/objects/MapObject.h"

namespace game {

void MapObject::setTile(PointInt tile) {
    posX = tile.x;
    posY = tile.y;
}

void MapObject::setAnimationState(int frame) {
    if (std::exchange(_animationState, frame) != frame) update();
}

void MapObject::animate(int beat) {
    if (animation) setAnimationState(beat % animationNum);
}

void MapObject::setLayerVisible(bool visible) {
    _layerVisible = visible;
    setVisible(_layerVisible && _eventVisible);
}

void MapObject::setEventVisible(bool visible) {
    _eventVisible = visible;
    setVisible(_layerVisible && _eventVisible);
}

}  // namespace game
