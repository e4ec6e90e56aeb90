#pragma once

#include "bake/tiles/AutoTile.h"
#include "bake/tiles/Legend.h"
#include "game/tmx/TilePassages.h"

#include <compare>

namespace bake {

/// Names one tile of a terrain.
struct TileKey {
    enum Part {
        /// A whole tile; of a prop, the piece of that index, counted in rows.
        BODY,
        /// The index is a TileShape's key.
        EDGE,
        /// The index tells the face's ends.
        FACE,
        /// What a tall prop shows in the cell above that column of it.
        CROWN,
    };

    char letter;
    Part part = BODY;
    int variant = 0;
    int index = 0;

    auto operator<=>(const TileKey&) const = default;
};

/// The tiles that a legend stands for, each under its local id.
class TileSet {
public:
    static constexpr int COLUMNS = 19;
    /// A closed route tile of the world map has the id of the open one plus this.
    static constexpr int CLOSED_ROUTE_OFFSET = 2;

    struct Tile {
        Bitmap picture;
        char letter;
        bool blocks = false;
    };
    /// The cells that a prop stands on.
    struct Footprint {
        int columns = 1;
        int rows = 1;
    };

    /// Reads art/tiles/NAME.tiles and draws its tiles.
    TileSet(Sources& sources, const std::string& name, const Place& namedAt = {});

    /// The names of all tile sets.
    static std::vector<std::string> names(Sources& sources);

    /// As maps and the passages file name it, such as "forest2.png".
    const std::string& imageSource() const { return _imageSource; }
    const Legend& legend() const { return _legend; }
    const std::map<int, Tile>& tiles() const { return _tiles; }

    /// None for a tile that the terrain lacks, such as the crown of a low prop.
    std::optional<int> idOf(const TileKey& key) const;
    Footprint footprint(const Terrain& terrain) const;
    /// Whether a prop is a way through what it stands in, as a bridge or a doorway is; it is then drawn onto it.
    bool opensAWay(const Terrain& prop) const;

    game::TilePassages passages() const;
    /// The image as the game loads it: every tile inside a border that repeats its outermost pixels.
    Bitmap image() const;

private:
    void reserveFixedIds();
    void addTerrain(const Terrain& terrain, const Drawings& drawings);
    void addEdges(const Terrain& terrain, const Drawings& drawings);
    void addProp(const Terrain& terrain, int variant, const Drawings& drawings);
    void add(const Terrain& terrain, const TileKey& key, Bitmap picture);
    int takeId(const Terrain& terrain, TileKey::Part part);
    void recolour(const SourceLine& mapping, const Palette& palette);

    std::string _imageSource;
    Legend _legend;
    std::map<int, Tile> _tiles;
    std::map<TileKey, int> _ids;
    std::map<char, Footprint> _footprints;
    std::set<int> _reservedIds;
};

}  // namespace bake
