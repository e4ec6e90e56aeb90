/*
 * Lights up the shining tiles of a map and lays one screen fog over the view. `load` has to come
 * first: it notes which tiles have lights and loads their kinds. `updateLayer` then makes pictures
 * for tiles that come into view and drops those of tiles that leave it, and `dispose` gives back
 * what was loaded.
 */
#include "game/display/fog/MapFogLayer.h"

#include <unordered_map>

#include "game/display/map/Map.h"
#include "game/display/screenFog/ScreenFogChoice.h"
#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/record/UserData.h"
#include "game/tmx/TmxMap.h"
#include "game/util/FutureUtil.h"
#include "orvel/async/Futures.h"

namespace game {

MapFogLayer::MapFogLayer() {
    setTouchable(false);
    // The map stacks this layer apart from the others, so it is no child of this one and needs the
    // setting itself.
    _eventFogLayer->setTouchable(false);
}

Future<> MapFogLayer::load(std::shared_ptr<MapEvent> mapEvent, Map* map) {
    // Set even with the effects off, as `updateLayer` reads the map's place and scale.
    _map = map;
    if (!UserData::current().enableFog) co_return;

    for (const TmxTileSet& tileSet : map->tmxMap()->tileSets)
        if (!_screenFog) _screenFog = createScreenFog(*mapEvent, Progress::stageInPlay(), tileSet.imageSource);
    findLights(*mapEvent, *map->tmxMap());

    std::vector<Future<>> loads;
    // The map does without the fog that drifts over it, whose pictures the player is told of.
    const Future<bool> screenFog = _screenFog ? FutureUtil::succeeds(_screenFog->load()) : Future<bool>();
    // A kind that shines on many tiles is loaded once, and `dispose` gives it back once.
    for (const auto& [tile, kinds] : _fogFactories)
        for (const FogObject* kind : kinds)
            if (_loadedFogs.insert(kind).second) loads.push_back(kind->load());
    if (!loads.empty()) co_await Futures::parallel(loads);
    if (screenFog && !co_await screenFog) std::exchange(_screenFog, nullptr)->dispose();

    // The view in map units: 960 wide at scale 2 makes 480.
    const Rectangle area{0, 0, map->viewportWidth() / map->mapContainer->scaleX(),
                         map->viewportHeight() / map->mapContainer->scaleY()};
    if (_screenFog) _screenFog->add(_screenFogLayer, area, map);
}

void MapFogLayer::findLights(const MapEvent& mapEvent, const TmxMap& tileMap) {
    // Has to run before the tile layers are read: this assignment replaces what a tile holds,
    // while they add to it. Of two event lights on one tile, the last wins.
    for (const FogItem& item : mapEvent.fogs)
        if (const FogObject* kind = FogObject::find(FogObject::EVENT_FOG, item.fogType))
            _fogFactories[{item.x, item.y}] = {kind};

    const auto lightOf = [&](int gid) -> const FogObject* {
        const TmxTileSet* owner = tileMap.getGidOwner(gid);
        if (!owner || (owner->imageSource == "mao_castle.png" && mapEvent.info.layout == MAOU_THRONE_LAYOUT))
            return nullptr;
        return FogObject::find(owner->imageSource, owner->fromGid(gid));
    };
    // Misses are remembered too, as null, so each gid is looked up once, however many cells hold
    // it.
    std::unordered_map<int, const FogObject*> lightsByGid;
    for (int position = 0; const TmxLayer* layer = tileMap.getTileLayer(position); ++position) {
        for (int y = 0; y < tileMap.height; ++y) {
            for (int x = 0; x < tileMap.width; ++x) {
                const auto [entry, isNew] = lightsByGid.try_emplace(layer->gidAt(x, y));
                if (isNew) entry->second = lightOf(entry->first);
                if (entry->second) _fogFactories[{x, y}].push_back(entry->second);
            }
        }
    }
}

void MapFogLayer::updateLayer(const TileRect& visibleTiles) {
    // The screen fog stays where it is while the map scrolls under it.
    _screenFogLayer->setPosition(-_map->x() / _map->mapContainer->scaleX(), -_map->y() / _map->mapContainer->scaleY());

    // One test serves both loops: a tile that fails it loses its old pictures and, if still in
    // view, gets new ones, so no light is doubled. A kept light goes on pulsing without a restart.
    const auto isKept = [&](PointInt tile) { return _prevRect.contains(tile) && visibleTiles.contains(tile); };
    std::erase_if(_currentFogObjects, [&](const ShownLight& light) {
        if (!isKept(light.tile)) light.image->removeFromParent();
        return !isKept(light.tile);
    });
    // Both ends count: from 5 with a width of 10, columns 5 to 15 are lit.
    for (int y = visibleTiles.y; y <= visibleTiles.y + visibleTiles.height; ++y) {
        for (int x = visibleTiles.x; x <= visibleTiles.x + visibleTiles.width; ++x) {
            const auto found = isKept({x, y}) ? _fogFactories.end() : _fogFactories.find({x, y});
            if (found == _fogFactories.end()) continue;
            for (const FogObject* kind : found->second) showLight(*kind, {x, y});
        }
    }
    // `isKept` reads the old view, so this comes last.
    _prevRect = visibleTiles;
}

void MapFogLayer::showLight(const FogObject& kind, PointInt tile) {
    const Ref<Image> image = kind.create();
    image->setPosition(Map::getTileRect(tile.x, tile.y).center() + kind.position);
    _currentFogObjects.push_back({tile, layerFor(kind.layer)->addChild(image)});
}

Sprite* MapFogLayer::layerFor(FogObjectOrder order) const {
    if (order == FogObjectOrder::FRONT_CHARA) return _eventFogLayer;
    return order == FogObjectOrder::MOST_FRONT ? _frontFogLayer : _backFogLayer;
}

void MapFogLayer::dispose() {
    // The set is emptied as it is taken, so a second call does not give a kind back twice.
    for (const FogObject* kind : std::exchange(_loadedFogs, {})) kind->dispose();
    if (const auto fog = std::exchange(_screenFog, nullptr)) fog->dispose();
    FogLayer::dispose();
}

}  // namespace game
