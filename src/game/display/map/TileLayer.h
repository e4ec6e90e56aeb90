#pragma once

#include <unordered_map>

#include "game/display/map/Layer.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"

namespace game {

struct TmxLayer;

/// One layer of tiles, as a batch that holds only those in view.
class TileLayer : public QuadBatch, public Layer {
public:
    /// `position` is the layer's place in the tile map's `layers_ordered`.
    TileLayer(Map* map, int position);

    void updateLayer(const TileRect& visibleTiles) override;
    Ref<DisplayObject> createFullMap() override;

    bool isStageSelectMap() const;
    bool isRouteLayer() const;

private:
    const TmxLayer& cells() const;
    int shownRouteGid(int column, int row) const;
    bool isCastle(int gid) const;
    void addTile(QuadBatch& batch, int gid, int column, int row);
    Ref<Image> cutTile(int gid) const;

    WeakRef<Map> _map;
    int _position;
    /// By global id; null for an id without a picture.
    std::unordered_map<int, Ref<Image>> _tileImages;
};

}  // namespace game
