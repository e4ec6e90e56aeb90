#include "game/display/map/Map.h"

#include "game/display/map/ExAnimClipWithAnimation.h"
#include "game/display/map/TileLayer.h"
#include "game/display/map/objects/MapObject.h"
#include "game/model/event/MapEventUtil.h"
#include "game/model/util/Path.h"
#include "game/service/MasterService.h"
#include "game/tmx/TmxMap.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/async/Futures.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/StringUtil.h"
#include "platform/io/Files.h"

namespace game {
namespace {

// In the installed images every tile has a border of one pixel, whatever the tile map says.
constexpr int TILE_MARGIN = 1;
constexpr int TILE_SPACING = 2;

/// A tile that flips is drawn as no tile at all.
constexpr std::uint32_t FLIP_BITS = 0xE0000000;

/// Throws for what would leave a stage dark, or another place's: the map's own file is named to the player, or the
/// files that are to blame instead.
void refuseUnless(bool sound, const std::string& tmxFile, std::string_view complaint,
                  const std::vector<std::string>& culprits = {}) {
    if (sound) return;
    if (culprits.empty()) UnloadableFiles::current().report(Path::getMapFilePath(tmxFile));
    for (const std::string& culprit : culprits) UnloadableFiles::current().report(culprit);
    throw FormatError(fmt::format("{}: {}", tmxFile, complaint));
}

void requireTileLayers(const TmxMap& tileMap, const std::string& file) {
    // A size that is missing, as when a letter of its attribute's name has changed, leaves no tile to stand on.
    refuseUnless(tileMap.width >= 1 && tileMap.height >= 1, file,
                 fmt::format("it is {} by {} tiles", tileMap.width, tileMap.height));
    refuseUnless(!tileMap.layers_ordered.empty(), file, "there is no layer");
    for (int position = 0; position < std::ssize(tileMap.layers_ordered); ++position) {
        const TmxLayer* layer = tileMap.getTileLayer(position);
        refuseUnless(layer != nullptr, file, fmt::format("layer {} holds no tiles", position));
        // The reader gives no rows for data of an encoding that it does not know, or of none, as when a letter of the
        // attribute or of its value has changed: every layer that the game draws holds a cell for each tile.
        const bool covers = std::ssize(layer->tileGIDs) == tileMap.height &&
                            std::ranges::all_of(layer->tileGIDs, [&](const std::vector<int>& row) {
                                return std::ssize(row) == tileMap.width;
                            });
        refuseUnless(covers, file,
                     fmt::format("layer {} holds {} rows, not {} of {} tiles", position, layer->tileGIDs.size(),
                                 tileMap.height, tileMap.width));
    }
}

void requireOwnMap(const TmxMap& tileMap, const MapEvent& mapEvent, const std::string& file) {
    const auto named = tileMap.properties.find(TmxMap::EVENT_PROPERTY);
    const std::string owner = named == tileMap.properties.end() ? "no event file" : named->second;
    refuseUnless(owner == mapEvent.fileName, file,
                 fmt::format("is the map of {}, not of {}", owner, mapEvent.fileName));
}

void requireTileSizes(const TmxMap& tileMap, const std::string& file) {
    for (const TmxTileSet& tileSet : tileMap.tileSets) {
        refuseUnless(tileSet.firstGID >= 1, file, fmt::format("the tile set {} starts below 1", tileSet.name));
        // Without it the set's tiles could not be drawn, and a file of no name would be sent for.
        refuseUnless(!tileSet.imageSource.empty(), file, fmt::format("the tile set {} names no picture", tileSet.name));
        refuseUnless(tileSet.tileWidth > 0 && tileSet.tileHeight > 0, file,
                     fmt::format("the tiles of {} have no size", tileSet.name));
    }
}

/// A picture that the install lacks is named wrongly by the map, or gone from the install: the player hears of both.
void requireTilePictures(const TmxMap& tileMap, const std::string& file) {
    for (const TmxTileSet& tileSet : tileMap.tileSets) {
        const std::string image = Map::tileImagePath(file, tileSet);
        refuseUnless(Files::exists(Files::installed(image)), file,
                     fmt::format("the tile set {} names {}, which the install lacks", tileSet.name, image),
                     {Path::getMapFilePath(file), image});
    }
}

/// Every tile that a layer names is in the picture of its set.
void requireDrawnTiles(const TmxMap& tileMap, const std::string& file) {
    for (const TmxTileSet& tileSet : tileMap.tileSets)
        refuseUnless(tileSet.numCols >= 1 && tileSet.numRows >= 1, file,
                     fmt::format("the picture of {} holds no tile", tileSet.name), {Map::tileImagePath(file, tileSet)});
    for (int position = 0; position < std::ssize(tileMap.layers_ordered); ++position) {
        const TmxLayer& layer = *tileMap.getTileLayer(position);
        for (int row = 0; row < std::ssize(layer.tileGIDs); ++row) {
            for (int column = 0; column < std::ssize(layer.tileGIDs[row]); ++column) {
                const int gid = layer.tileGIDs[row][column];
                if (gid == 0 || (static_cast<std::uint32_t>(gid) & FLIP_BITS) != 0) continue;
                const TmxTileSet* owner = tileMap.getGidOwner(gid);
                const bool drawn = owner && owner->fromGid(gid) < owner->numCols * owner->numRows;
                // A tile past its picture: the map names too many, or the picture is too small for it.
                std::vector<std::string> culprits;
                if (!drawn && owner) culprits = {Path::getMapFilePath(file), Map::tileImagePath(file, *owner)};
                refuseUnless(drawn, file,
                             fmt::format("layer {} names tile {} at ({}, {}), which no picture holds", position, gid,
                                         column, row),
                             culprits);
            }
        }
    }
}

OTween& fadeOnSceneClock(DisplayObject* object, double alpha, double seconds) {
    return $o()->container()->currentScene()->juggler()->otween(object, seconds).alpha(alpha);
}

}  // namespace

Map::Map(double viewportWidth, double viewportHeight, double scaleX, double scaleY)
    : ViewportContainer(viewportWidth, viewportHeight, make<Sprite>()),
      mapContainer(as<Sprite>(view())),
      scroller(make<EmptyMapObject>()) {
    mapContainer->setScaleX(scaleX);
    mapContainer->setScaleY(scaleY);
    eventLayer->addChild(scroller);
}

Future<> Map::load(std::shared_ptr<MapEvent> mapEvent, std::string tmxFile, bool ridingShip) {
    _mapEvent = mapEvent;
    _tmxMap = co_await MapEventUtil::loadTmx(tmxFile, isStageSelectMap());
    requireTileLayers(*_tmxMap, tmxFile);
    requireOwnMap(*_tmxMap, *mapEvent, tmxFile);
    requireTileSizes(*_tmxMap, tmxFile);
    requireTilePictures(*_tmxMap, tmxFile);
    const Future<> images = loadTileImages(tmxFile);
    co_await Futures::parallel(images, _fogLayer ? _fogLayer->load(mapEvent, this) : Future<>());
    // Without its tiles there is no map to play; its scene goes back instead.
    _tileAssets->requireAllLoaded();

    measureTileSets();
    requireDrawnTiles(*_tmxMap, tmxFile);
    _grid =
        PassageGrid(*_tmxMap, [](const std::string& image) { return $master().getTilePassages(image); }, ridingShip);
    setViewSize(_tmxMap->width * TILE_SIZE * mapContainer->scaleX(),
                _tmxMap->height * TILE_SIZE * mapContainer->scaleY());
    stackLayers();
    updateLayers();
}

void Map::dispose() {
    removeFogLayer();
    removeAnimation();
    ViewportContainer::dispose();
    sigScrollMap.removeAll();
    _tileAssets->dispose();
}

// ---- Tiles

std::string Map::convertImagePath(std::string_view tmxLocation, std::string_view imageSource) {
    if (imageSource.find("://") != imageSource.npos) return std::string(imageSource);
    std::vector<std::string> parts = StringUtil::split(tmxLocation, "/");
    parts.pop_back();
    for (std::string& part : StringUtil::split(imageSource, "/")) {
        if (part != "..")
            parts.push_back(std::move(part));
        else if (!parts.empty())
            parts.pop_back();
    }
    return StringUtil::concat(parts, "/");
}

std::string Map::tileImagePath(const std::string& tmxFile, const TmxTileSet& tileSet) {
    return StringUtil::replaceFirst(convertImagePath(Path::getMapFilePath(tmxFile), tileSet.imageSource), "_tmx",
                                    "_tmxImg");
}

Future<> Map::loadTileImages(const std::string& tmxFile) {
    for (TmxTileSet& tileSet : _tmxMap->tileSets) {
        tileSet.spacing = TILE_SPACING;
        tileSet.margin = TILE_MARGIN;
        const std::string image = tileImagePath(tmxFile, tileSet);
        // The tiles are pixel art drawn twice as large, and are held at their own size.
        if (tileSet.tileWidth == tileSet.tileHeight) {
            _tileAssets->enqueuePixelArt(image,
                                         {.zoom = 2,
                                          .cell = tileSet.tileWidth,
                                          .pitch = tileSet.tileWidth + TILE_SPACING,
                                          .margin = TILE_MARGIN},
                                         tileSet.name);
        } else {
            _tileAssets->enqueueWithName(image, tileSet.name);
        }
    }
    return _tileAssets->loadQueueAsync();
}

void Map::measureTileSets() {
    for (TmxTileSet& tileSet : _tmxMap->tileSets) {
        const TexturePtr texture = getTileTexture(tileSet);
        if (!texture) continue;
        tileSet.numRows = toInt32(texture->height() / (tileSet.tileHeight + tileSet.spacing));
        tileSet.numCols = toInt32(texture->width() / (tileSet.tileWidth + tileSet.spacing));
    }
}

void Map::stackLayers() {
    // The last of several layers lies above the characters.
    const int layerCount = static_cast<int>(_tmxMap->layers_ordered.size());
    const int groundLayers = std::max(layerCount - 1, 1);
    for (int position = 0; position < layerCount; ++position) {
        mapContainer->addChild(make<TileLayer>(this, position));
        if (position + 1 != groundLayers) continue;
        if (!isStageSelectMap()) mapContainer->addChild(overMapLayer);
        mapContainer->addChild(eventLayer);
        if (_fogLayer) mapContainer->addChild(_fogLayer->eventFogLayer());
    }
    if (isStageSelectMap()) {
        spotLayer = mapContainer->addChildAt(make<ObjectLayer>(), std::min(3, mapContainer->numChildren()));
        underRouteLayer = mapContainer->addChildAt(make<ObjectLayer>(), 1);
        mapContainer->addChild(overMapLayer);
    }
    if (_fogLayer) mapContainer->addChild(_fogLayer);
}

TexturePtr Map::getTileTexture(const TmxTileSet& tileSet) const {
    return _tileAssets->getTexture(tileSet.name);
}

bool Map::isInside(PointInt tile) const {
    return TileRect{0, 0, _tmxMap->width, _tmxMap->height}.contains(tile);
}

PointInt Map::getScreenToTile(double x, double y) {
    return {toInt32(x / TILE_SIZE), toInt32(y / TILE_SIZE)};
}

Rectangle Map::getTileRect(int column, int row) {
    return Rectangle(column, row, 1, 1).scaled(TILE_SIZE);
}

TileRect Map::computeVisibleTileRect() const {
    const auto tileAt = [this](double windowX, double windowY, double extra) {
        return getScreenToTile((windowX - x()) / mapContainer->scaleX() + extra,
                               (windowY - y()) / mapContainer->scaleY() + extra);
    };
    const PointInt first = tileAt(0, 0, 0);
    const PointInt last = tileAt(viewportWidth(), viewportHeight(), TILE_SIZE - 1);
    return {first.x, first.y, last.x - first.x, last.y - first.y};
}

void Map::updateLayers() {
    _visibleTileRect = computeVisibleTileRect();
    for (const auto& child : mapContainer->children())
        if (auto* layer = as<Layer>(child)) layer->updateLayer(_visibleTileRect);
}

// ---- Fog

void Map::removeFogLayer() {
    const Ref<FogLayer> fog = std::exchange(_fogLayer, nullptr);
    if (!fog) return;
    fog->eventFogLayer()->removeFromParent();
    fog->removeFromParent();
    fog->dispose();
}

Future<> Map::showFogLayer(double seconds) {
    if (!_fogLayer) return Futures::success();
    _fogLayer->setVisible(true);
    return fadeOnSceneClock(_fogLayer, 1, seconds).play();
}

Future<> Map::hideFogLayer(double seconds) {
    const Ref<FogLayer> fog = _fogLayer;
    if (!fog) co_return;
    if (seconds > 0) co_await fadeOnSceneClock(fog, 0, seconds).play();
    fog->setAlpha(0);
    fog->setVisible(false);
}

}  // namespace game
