#pragma once

#include "bake/tiles/TileSet.h"

#include <array>

namespace bake {

/// A grid of a legend's letters, laid out in tiles: edges and wall faces are chosen, and the floor runs on under
/// things.
class TileLayout {
public:
    /// Ground, what lies on it, props and routes; the last one is drawn above the characters.
    static constexpr int LAYERS = 4;
    static constexpr int NO_TILE = -1;

    /// The text of each row is its letters. Throws a ContentError for an unknown letter or a row of another length.
    TileLayout(const TileSet& tileSet, std::span<const SourceLine> rows);

    int width() const { return _width; }
    int height() const { return _height; }
    const Terrain& terrainAt(int x, int y) const { return *_cells[indexOf(x, y)].written; }
    /// A local id, or NO_TILE; the global id in a map whose first id is 1 is one more.
    int tileAt(int layer, int x, int y) const { return _cells[indexOf(x, y)].tiles[layer]; }

    /// All layers at the size at which tiles are drawn.
    Bitmap draw() const;

private:
    struct Cell {
        const Terrain* written = nullptr;
        const Terrain* ground = nullptr;
        /// The patch or wall that covers the ground here.
        const Terrain* cover = nullptr;
        std::array<int, LAYERS> tiles = {NO_TILE, NO_TILE, NO_TILE, NO_TILE};
    };

    void readRow(const SourceLine& row);
    void spreadGround();
    void runPatchesUnderProps();
    void layCover(int x, int y);
    void layProp(int x, int y);
    void layRoute(int x, int y);
    bool isFace(int x, int y) const;
    void put(int layer, int x, int y, const TileKey& key);

    /// The border cells go on beyond the map.
    std::size_t indexOf(int x, int y) const;
    const Terrain* coverAt(int x, int y) const { return _cells[indexOf(x, y)].cover; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    const TileSet& _tileSet;
    int _width;
    int _height;
    std::vector<Cell> _cells;
};

}  // namespace bake
