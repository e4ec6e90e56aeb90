/*
 * Folds a map's tile layers into one cell per tile during construction; the lookups afterwards
 * only read those cells. Passages are combined with AND, so a further layer can close directions
 * but never reopen them, while a higher layer's damage replaces a lower one's.
 */
#include "game/tmx/PassageGrid.h"

#include "game/tmx/TmxMap.h"

namespace game {
namespace {

Passage passageOfTile(const TmxTileSet& tileSet, int localId, const PassageGrid::PassageLookup& passagesOf,
                      bool ridingShip) {
    // On sailing ground the ship ignores the passage table. Elsewhere the table holds for the ship
    // too.
    if (ridingShip && tileSet.isSailingGround()) {
        return tileSet.isWater(localId) ? Passage::PASSABLE : Passage::IMPASSABLE;
    }
    const TilePassages* table = passagesOf(tileSet.imageSource);
    return table && table->contains(localId) ? Passage::fromValue(table->at(localId)) : Passage::PASSABLE;
}

}  // namespace

PassageGrid::PassageGrid(const TmxMap& map, const PassageLookup& passagesOf, bool ridingShip)
    : _width(map.width), _height(map.height), _cells(static_cast<size_t>(_width) * _height) {
    const int layerCount = static_cast<int>(map.layers_ordered.size());
    // Of 3 entries, positions 0 and 1 count. A single entry is kept, or the map would have no
    // ground at all.
    const int groundLayers = layerCount >= 2 ? layerCount - 1 : layerCount;
    for (int position = 0; position < groundLayers; ++position) {
        const TmxLayer* layer = map.getTileLayer(position);
        if (!layer) continue;
        for (int index = 0; index < std::ssize(_cells); ++index) {
            // Cells lie row by row: in a map 5 wide, index 7 is column 2 of row 1.
            const int gid = layer->gidAt(index % _width, index / _width);
            const TmxTileSet* owner = map.getGidOwner(gid);
            if (!owner) continue;
            const int localId = owner->fromGid(gid);
            Cell& cell = _cells[index];
            cell.passage = cell.passage.AND(passageOfTile(*owner, localId, passagesOf, ridingShip));
            if (const int damage = owner->getDamage(localId); damage > 0) cell.damage = damage;
        }
    }
}

Passage PassageGrid::getPassageAt(int column, int row) const {
    const Cell* cell = cellAt(column, row);
    return cell ? cell->passage : Passage::IMPASSABLE;
}

int PassageGrid::getDamage(int column, int row) const {
    const Cell* cell = cellAt(column, row);
    return cell ? cell->damage : 0;
}

const PassageGrid::Cell* PassageGrid::cellAt(int column, int row) const {
    if (!TileRect{0, 0, _width, _height}.contains({column, row})) return nullptr;
    return &_cells[row * _width + column];
}

}  // namespace game
