#pragma once

#include "game/model/Prelude.h"
#include "game/model/event/PointInt.h"
#include "orvel/async/Future.h"
#include "platform/display/Sprite.h"

namespace game {

class Map;
class MapEvent;

/// A second base class for whatever lies in a map's container and follows the view.
class Layer {
public:
    virtual ~Layer() = default;
    /// The view has moved. Layers also draw the column at `x + width` and the row at `y + height`.
    virtual void updateLayer(const TileRect& visibleTiles) = 0;
    /// The whole layer in map units, for the mini map; null for a layer that has no part in it.
    virtual Ref<DisplayObject> createFullMap() { return nullptr; }
};

/// The lights and the weather, as the map sees them: its topmost layer.
class FogLayer : public Sprite, public Layer {
public:
    /// Called once the map has its tile map; the map is built when this has completed.
    virtual Future<> load(std::shared_ptr<MapEvent> mapEvent, Map* map) = 0;
    /// The part that the map puts directly above the characters.
    virtual DisplayObject* eventFogLayer() const = 0;
};

}  // namespace game
