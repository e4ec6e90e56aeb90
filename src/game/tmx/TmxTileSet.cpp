/*
 * Answers questions about single tiles from their ids and the name of the image. The tables hold
 * local ids, so a gid has to go through fromGid before it is compared with them. Damage, castle
 * and water depend on an exact match of imageSource: a renamed image, or one with a folder in
 * front, matches nothing.
 */
#include "game/tmx/TmxTileSet.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {
namespace {

constexpr int SWAMP_TILES[] = {190, 191, 192, 193, 194, 209, 210, 211, 212, 213, 228, 229, 230, 231, 232};
constexpr int CAVE_POOL_TILES[] = {20, 21, 22, 39, 40, 41, 58, 59, 60, 61, 62, 80, 81};
constexpr int MOUNTAIN_POOL_TILES[] = {257, 258, 259, 262, 263, 276, 277, 278, 281, 282, 295, 296, 297};
constexpr int MAOU_CASTLE_TILES[] = {274, 275, 276, 293, 294, 295, 312, 313, 314};
constexpr int WATER[] = {7,   8,   9,   10,  11,  26,  27,  28,  29,  30,  45,  46,  47,  48,
                         49,  67,  68,  86,  87,  105, 106, 107, 108, 111, 112, 124, 125, 126,
                         127, 130, 131, 132, 145, 146, 149, 150, 151, 164, 165, 168, 169};

struct HarmfulFloor {
    std::string_view image;
    std::span<const int> tiles;  // empty: every tile of the image
    int damage;
};

/// The only floors that hurt; the tile sets drawn after them give no damage.
constexpr HarmfulFloor HARMFUL_FLOORS[] = {
    {"dessert.png", {}, 1},
    {"forest2.png", SWAMP_TILES, 5},
    {"forest2_mao.png", SWAMP_TILES, 5},
    {"dokutsu.png", CAVE_POOL_TILES, 5},
    {"seiryu_tainai.png", CAVE_POOL_TILES, 5},
    {"mountain.png", MOUNTAIN_POOL_TILES, 5},
};

bool isAmong(std::span<const int> tiles, int localId) {
    return std::ranges::find(tiles, localId) != tiles.end();
}

}  // namespace

bool TmxTileSet::hasGid(int gid) const {
    // With firstGID 401 and numTiles 100 this accepts 401 to 500. The test for gid > 0 keeps the
    // empty cell out even if a file gives a firstGID of 0.
    return gid > 0 && gid >= firstGID && int64_t{gid} - firstGID < numTiles;
}

const TmxPropertySet* TmxTileSet::getProperties(int localId) const {
    const auto found = tileProperties.find(localId);
    return found == tileProperties.end() ? nullptr : &found->second;
}

TmxTileSet::PixelRect TmxTileSet::getRect(int gid) const {
    // For firstGID 1 and 20 columns, gid 43 is local id 42, in column 2 of row 2; with tiles of
    // 16, a spacing of 1 and no margin, x is 34. While numCols is still 1, every tile counts as
    // column 0.
    const int column = fromGid(gid) % numCols;
    const int row = fromGid(gid) / numCols;
    return {column * (tileWidth + spacing) + margin, row * (tileHeight + spacing) + margin, tileWidth, tileHeight};
}

int TmxTileSet::getDamage(int localId) const {
    for (const HarmfulFloor& floor : HARMFUL_FLOORS) {
        if (floor.image == imageSource && (floor.tiles.empty() || isAmong(floor.tiles, localId))) return floor.damage;
    }
    return 0;
}

bool TmxTileSet::isMaouCastle(int localId) const {
    return imageSource == "field.png" && isAmong(MAOU_CASTLE_TILES, localId);
}

bool TmxTileSet::isSailingGround() const {
    return imageSource == "forest2.png";
}

bool TmxTileSet::isWater(int localId) const {
    // The same ids in another image are not water.
    return isSailingGround() && isAmong(WATER, localId);
}

}  // namespace game
