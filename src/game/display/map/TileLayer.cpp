/*
 * Draws one tile layer by refilling a quad batch with the cells in view, or a separate batch with
 * the whole layer. Each cell's global id goes through addTile, which cuts its picture from the
 * tile set once and reuses it. On the world map, updateLayer also swaps route tiles under spots
 * and can leave out the castle, while createFullMap draws the stored ids as they are.
 */
#include "game/display/map/TileLayer.h"

#include "game/display/map/Map.h"
#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/tmx/TmxMap.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace game {
namespace {

constexpr int ROUTE_LAYER_POSITION = 2;

/// The open form of a route tile lies this many ids after the closed one.
constexpr int OPEN_ROUTE_OFFSET = 2;

bool isInOpenRouteColumns(int gid) {
    // True for remainders 17 and 18: 36 passes, 38 does not.
    return gid % 19 >= 17;
}

}  // namespace

TileLayer::TileLayer(Map* map, int position) : _map(map), _position(position) {
    // Reads the layer's offset from the tile map, which must therefore be loaded before the layer
    // is made.
    setPosition(cells().x, cells().y);
}

bool TileLayer::isStageSelectMap() const {
    return _map->isStageSelectMap();
}

bool TileLayer::isRouteLayer() const {
    return isStageSelectMap() && _position == ROUTE_LAYER_POSITION;
}

void TileLayer::updateLayer(const TileRect& visibleTiles) {
    // Read on each update, so a change of the flag shows only after the next one.
    const bool hidesCastle = isStageSelectMap() && Progress::isOn(FlagId::INVISIBLE_MAOU_CASTLE);
    const bool isRoutes = isRouteLayer();
    const TmxLayer& layer = cells();
    reset();
    // Both ends are included, which gives one row and one column more than the size says: x 3 with
    // width 10 draws columns 3 to 13.
    for (int row = visibleTiles.y; row <= visibleTiles.y + visibleTiles.height; ++row) {
        for (int column = visibleTiles.x; column <= visibleTiles.x + visibleTiles.width; ++column) {
            const int gid = isRoutes ? shownRouteGid(column, row) : layer.gidAt(column, row);
            if (!hidesCastle || !isCastle(gid)) addTile(*this, gid, column, row);
        }
    }
}

Ref<DisplayObject> TileLayer::createFullMap() {
    const auto batch = make<QuadBatch>();
    const auto& rows = cells().tileGIDs;
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int column = 0; column < std::ssize(rows[row]); ++column) addTile(*batch, rows[row][column], column, row);
    return batch;
}

const TmxLayer& TileLayer::cells() const {
    return *_map->tmxMap()->getTileLayer(_position);
}

/// Under a spot the route looks like the tile above it.
int TileLayer::shownRouteGid(int column, int row) const {
    const int gid = cells().gidAt(column, row);
    const bool differsFromAbove = isInOpenRouteColumns(cells().gidAt(column, row - 1)) && !isInOpenRouteColumns(gid);
    // Example: id 34 has remainder 15, and below a tile with remainder 17 or 18 a spot turns it
    // into 36, whose remainder is 17.
    return gid != 0 && differsFromAbove && _map->mapEvent()->getSpotByPoint(column, row) ? gid + OPEN_ROUTE_OFFSET
                                                                                         : gid;
}

bool TileLayer::isCastle(int gid) const {
    const TmxTileSet* owner = _map->tmxMap()->getGidOwner(gid);
    return owner && owner->isMaouCastle(owner->fromGid(gid));
}

void TileLayer::addTile(QuadBatch& batch, int gid, int column, int row) {
    if (gid == 0) return;
    // A failed cut stays cached as null and is not tried again, so the tile images must have
    // loaded before the first drawing.
    const auto [entry, isNew] = _tileImages.try_emplace(gid);
    if (isNew) entry->second = cutTile(gid);
    Image* tile = entry->second;
    if (!tile) return;
    // The same Image is moved for each cell that shows this id; the batch keeps the quads added
    // earlier.
    tile->setPosition(column * tile->texture()->width(), row * tile->texture()->height());
    batch.addImage(tile);
}

Ref<Image> TileLayer::cutTile(int gid) const {
    const TmxTileSet* owner = _map->tmxMap()->getGidOwner(gid);
    const TexturePtr sheet = owner ? _map->getTileTexture(*owner) : nullptr;
    // With 8 columns and 4 rows, local id 31 is the last that has a picture. The test of `sheet`
    // also covers a missing owner, so it must come first.
    if (!sheet || owner->fromGid(gid) >= owner->numCols * owner->numRows) return nullptr;
    const auto [x, y, width, height] = owner->getRect(gid);
    return $t(sheet->subTexture(Rectangle(x, y, width, height))).smoothing(TextureSmoothing::NONE).get();
}

}  // namespace game
