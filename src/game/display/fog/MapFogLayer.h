#pragma once

#include <set>

#include "game/display/fog/FogObject.h"
#include "game/display/map/Layer.h"
#include "game/display/screenFog/ScreenFog.h"

namespace game {

class TmxMap;

/// A map's lights, which exist only on the tiles in view, and its one screen fog.
/// It stays empty while the player has the effects switched off.
class MapFogLayer : public FogLayer {
public:
    MapFogLayer();

    Future<> load(std::shared_ptr<MapEvent> mapEvent, Map* map) override;
    void updateLayer(const TileRect& visibleTiles) override;
    DisplayObject* eventFogLayer() const override { return _eventFogLayer; }
    void dispose() override;

    /// Null on a map without one.
    ScreenFog* screenFog() const { return _screenFog; }

private:
    struct ShownLight {
        PointInt tile;
        Ref<Image> image;
    };

    void findLights(const MapEvent& mapEvent, const TmxMap& tileMap);
    void showLight(const FogObject& kind, PointInt tile);
    Sprite* layerFor(FogObjectOrder order) const;

    WeakRef<Map> _map;
    const Ref<Sprite> _backFogLayer = addChild(make<Sprite>());
    const Ref<Sprite> _screenFogLayer = addChild(make<Sprite>());
    const Ref<Sprite> _frontFogLayer = addChild(make<Sprite>());
    const Ref<Sprite> _eventFogLayer = make<Sprite>();
    Ref<ScreenFog> _screenFog;

    std::map<PointInt, std::vector<const FogObject*>> _fogFactories;
    std::set<const FogObject*> _loadedFogs;
    std::vector<ShownLight> _currentFogObjects;
    TileRect _prevRect{0, 0, 0, 0};
};

}  // namespace game
