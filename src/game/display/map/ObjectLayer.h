#pragma once

#include "game/display/map/Layer.h"

namespace game {

class MapObject;

/// Holds map objects, and hides the figures of events that are far from the view.
class ObjectLayer : public Sprite, public Layer {
public:
    /// The children that are map objects, from the bottom up.
    std::vector<MapObject*> objects() const;

    void updateLayer(const TileRect& visibleTiles) override;
    /// The figures of events, without the party and the sparkles.
    Ref<DisplayObject> createFullMap() override;
    /// For one that has come to another tile while the view stands still.
    void cull(MapObject* object) const;

private:
    std::optional<TileRect> _visibleTiles;
};

}  // namespace game
