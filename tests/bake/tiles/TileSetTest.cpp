/*
 * Spreads maps of letters into layers of tile ids and checks that the game, asked about the same
 * ids, answers as the terrain of each cell demands. TileSet comes from the fixture's sources,
 * TileLayout places its tiles, and the results are compared with the game's TmxTileSet or with the
 * baked tiles themselves. The maps are the legend's own sample or small grids written in the test.
 */
#include "bake/BakeFixture.h"
#include "bake/tiles/TileLayout.h"
#include "game/tmx/TmxTileSet.h"

#include <algorithm>

namespace bake {
namespace {

/// Works on the game's own tile sets.
class TileSetTest : public testing::Test {
protected:
    static std::vector<SourceLine> grid(std::string_view rows) { return splitLines("map", rows); }

    // Only the image source is set, so the answers about damage, water and castles can rest on
    // nothing else of the tile set.
    static game::TmxTileSet asTheGameSees(const TileSet& tileSet) { return {.imageSource = tileSet.imageSource()}; }

    /// The tiles of a cell that lie below the characters.
    static std::vector<int> tilesUnderfoot(const TileLayout& layout, int x, int y) {
        std::vector<int> ids;
        // The last layer is left out and gaps add nothing. The list may thus be empty, for which
        // any_of is false and all_of is true.
        for (int layer = 0; layer < TileLayout::LAYERS - 1; ++layer) {
            if (layout.tileAt(layer, x, y) != TileLayout::NO_TILE) ids.push_back(layout.tileAt(layer, x, y));
        }
        return ids;
    }

    ContentTree content{"content"};
    Sources sources{content};
};

TEST_F(TileSetTest, CellsBlockAndHurtInTheGameAsTheLegendSays) {
    for (const std::string& name : TileSet::names(sources)) {
        const TileSet tileSet(sources, name);
        const game::TilePassages passages = tileSet.passages();
        const game::TmxTileSet seen = asTheGameSees(tileSet);
        const TileLayout layout(tileSet, tileSet.legend().sample);
        for (int y = 0; y < layout.height(); ++y) {
            for (int x = 0; x < layout.width(); ++x) {
                SCOPED_TRACE(fmt::format("{} at {}, {}", name, x, y));
                const auto ids = tilesUnderfoot(layout, x, y);
                const Terrain& terrain = layout.terrainAt(x, y);
                EXPECT_EQ(std::ranges::any_of(ids, [&](int id) { return passages.contains(id); }), terrain.blocks);
                EXPECT_EQ(std::ranges::any_of(ids, [&](int id) { return seen.getDamage(id) > 0; }), terrain.hurts);
            }
        }
    }
}

TEST_F(TileSetTest, AShipSailsUpToTheShoreAndNoFurther) {
    const TileSet tileSet(sources, "forest2");
    const game::TmxTileSet seen = asTheGameSees(tileSet);
    const TileLayout layout(tileSet, grid("........\n.~~~~~~.\n.~~~~r~.\n.~~~~~~.\n.~~..~~.\n.~~..~~.\n........"));
    for (int y = 0; y < layout.height(); ++y) {
        for (int x = 0; x < layout.width(); ++x) {
            // Every tile underfoot must be water, so a single shore tile stops the ship. The r at
            // (5, 2) lies amid water yet must not pass for it.
            EXPECT_EQ(std::ranges::all_of(tilesUnderfoot(layout, x, y), [&](int id) { return seen.isWater(id); }),
                      layout.terrainAt(x, y).letter == '~')
                << x << ", " << y;
        }
    }
}

TEST_F(TileSetTest, TheWorldMapCanCloseItsRoutesAndLoseItsCastle) {
    const TileSet tileSet(sources, "field");
    const game::TmxTileSet seen = asTheGameSees(tileSet);
    const TileLayout layout(tileSet, tileSet.legend().sample);
    for (int y = 0; y < layout.height(); ++y) {
        for (int x = 0; x < layout.width(); ++x) {
            const Terrain& terrain = layout.terrainAt(x, y);
            EXPECT_EQ(seen.isMaouCastle(layout.tileAt(1, x, y)), terrain.name == "demon_castle");

            const int route = layout.tileAt(2, x, y);
            ASSERT_EQ(route != TileLayout::NO_TILE, terrain.kind == Terrain::Kind::ROUTE);
            if (route != TileLayout::NO_TILE) {
                // Both hold only when route % 19 is 14 or 15: 14 gives 15 and 17, 15 gives 16 and
                // 18. 13 fails the second with 16, and 16 fails the first with 17.
                EXPECT_LT((route + 1) % 19, 17);
                EXPECT_GE((route + 3) % 19, 17);
                EXPECT_TRUE(tileSet.tiles().at(route + 2).picture == Bitmap(DRAWN_SIDE, DRAWN_SIDE));
            }
        }
    }
}

TEST_F(TileSetTest, WallsShowAFaceAndTallPropsACrown) {
    const TileSet tileSet(sources, "castle");
    const TileLayout layout(tileSet, grid(".WW.\n.WW.\n....\n:T::"));

    // Arguments are layer, x, y. The lower W at (1, 1) has floor below and to its left, so its
    // face ends on the left, while the W above it takes an edge tile.
    EXPECT_EQ(layout.tileAt(1, 1, 1), tileSet.idOf({'W', TileKey::FACE, 0, FACE_ENDS_LEFT}));
    const TileShape topLeft([](int dx, int dy) { return dx >= 0 && dy <= 0; });
    EXPECT_EQ(layout.tileAt(1, 1, 0), tileSet.idOf({'W', TileKey::EDGE, 0, topLeft.key()}));
    // The T stands at (1, 3), and its crown goes one row up.
    EXPECT_EQ(layout.tileAt(3, 1, 2), tileSet.idOf({'T', TileKey::CROWN}));
    EXPECT_EQ(tileSet.tiles().at(layout.tileAt(1, 1, 3)).letter, ':') << "the carpet runs on under the pillar";
    EXPECT_THROW(TileLayout(tileSet, grid("..\n.@")), ContentError);
    EXPECT_THROW(TileLayout(tileSet, grid("..\n.")), ContentError);
}

TEST_F(TileSetTest, TheImageHoldsEachTileWhereTheGameCutsIt) {
    const TileSet tileSet(sources, "dokutsu");
    const Bitmap image = tileSet.image();
    // Tiles are 26 pixels apart, 24 of picture and 2 of spacing, after a margin of 1, so column 3
    // begins at 1 + 3 * 26 = 79.
    const game::TmxTileSet seen{
        .tileWidth = 24, .tileHeight = 24, .spacing = 2, .margin = 1, .numCols = image.width() / 26};
    for (const auto& [id, tile] : tileSet.tiles()) {
        const auto [x, y, width, height] = seen.getRect(id);
        EXPECT_TRUE(image.cropped(Rectangle(x, y, width, height)) == tile.picture.resized(24, 24, false)) << id;
    }
}

}  // namespace
}  // namespace bake
