#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/tmx/Passage.h"
#include "game/tmx/TilePassages.h"

namespace game {

class TmxMap;
struct TmxTileSet;

/// Where a map can be walked and where its floor hurts: its layers folded into one grid. The topmost of several
/// layers is drawn above the characters and takes no part.
class PassageGrid {
public:
    /// Gives the table of a tile-set image, or null when it has none.
    using PassageLookup = std::function<const TilePassages*(const std::string& imageSource)>;

    PassageGrid() = default;
    PassageGrid(const TmxMap& map, const PassageLookup& passagesOf, bool ridingShip);

    /// IMPASSABLE outside the map.
    Passage getPassageAt(int column, int row) const;
    int getDamage(int column, int row) const;

private:
    struct Cell {
        Passage passage = Passage::PASSABLE;
        int damage = 0;
    };

    const Cell* cellAt(int column, int row) const;

    int _width = 0;
    int _height = 0;
    std::vector<Cell> _cells;
};

}  // namespace game
