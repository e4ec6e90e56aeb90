#pragma once

#include <map>
#include <string>

#include "game/tmx/TmxPropertySet.h"

namespace game {

/// One image of tiles. Cells name a tile by its global id (gid); within its set a tile has a local id from 0.
struct TmxTileSet {
    /// The last set of a map owns this many ids, which leaves out those with a flip bit.
    static constexpr int OPEN_END = 0xFFFFFF;

    struct PixelRect {
        int x, y, width, height;
        bool operator==(const PixelRect&) const = default;
    };

    int firstGID = 0;
    std::string name;
    std::string imageSource;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int numTiles = OPEN_END;
    int numRows = 1;  // the map view sets these two once it has the image
    int numCols = 1;
    std::map<int, TmxPropertySet> tileProperties;  // by local id

    bool hasGid(int gid) const;
    int fromGid(int gid) const { return gid - firstGID; }
    int toGid(int localId) const { return firstGID + localId; }

    /// Null for a tile without properties.
    const TmxPropertySet* getProperties(int localId) const;
    const TmxPropertySet* getPropertiesByGid(int gid) const { return getProperties(fromGid(gid)); }

    /// Where the tile lies in the image.
    PixelRect getRect(int gid) const;

    /// The HP that a step onto the tile costs.
    int getDamage(int localId) const;
    /// Whether the tile is a part of the demon castle on the world map.
    bool isMaouCastle(int localId) const;
    /// Whether the tile belongs to the image on which the ship sails, and if so, whether it is water.
    bool isSailingGround() const;
    bool isWater(int localId) const;
};

}  // namespace game
