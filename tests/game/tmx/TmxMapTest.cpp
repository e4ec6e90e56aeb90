/*
 * Checks how TMX maps are read and turned into cells that can be walked on. Small helpers write
 * the XML of a map, its tile sets and its layers, so that a test spells out little more than the
 * part it is about. The first tests cover decoding, damaged data, the owners of tile ids and the
 * order of layers. The later ones build a PassageGrid from such a map and check which ways a cell
 * is open and how much it hurts.
 */
#include "game/tmx/TmxMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/model/Prelude.h"
#include "game/tmx/PassageGrid.h"
#include "platform/core/Error.h"
#include "platform/io/Base64.h"
#include "platform/io/Xml.h"
#include "platform/io/Zlib.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TileRows = std::vector<std::vector<int>>;

TmxMap mapOf(const std::string& children, int width = 2, int height = 2) {
    const auto text = fmt::format(R"(<map width="{}" height="{}" tilewidth="24">{}</map>)", width, height, children);
    // The parsed document is a temporary that ends with this statement, so the map must have
    // copied what it needs by then.
    return TmxMap(parseXml(text, "test.tmx").document_element());
}

std::string tileSetXml(int firstGid, const std::string& image) {
    return fmt::format(R"(<tileset firstgid="{0}" name="{1}"><image source="{1}"/></tileset>)", firstGid, image);
}

std::string layerXml(const std::vector<int>& gids, int width) {
    std::string tiles;
    // Gids are written unsigned, since a set top bit makes them negative as an int: INT32_MIN + 3
    // goes out as 2147483651.
    for (const int gid : gids) tiles += fmt::format(R"(<tile gid="{}"/>)", static_cast<uint32_t>(gid));
    return fmt::format(R"(<layer width="{}"><data>{}</data></layer>)", width, tiles);
}

TileRows rowsOfBase64(ByteView bytes, const std::string& attributes = "") {
    const auto layer = fmt::format("<layer width='2'><data encoding='base64' {}>\n  {}\n</data></layer>", attributes,
                                   encodeBase64(bytes));
    return mapOf(layer).getTileLayer(0)->tileGIDs;
}

TEST(TmxMap, ReadsCellsInEveryEncoding) {
    // Four little-endian cells of 4 bytes: 2, 1, 0, 0 is 2 + 256 = 258, and the 0x80 at the end
    // makes the last cell negative.
    const Bytes cells = {1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0x80};
    const TileRows rows = {{1, 258}, {0, INT32_MIN + 3}};
    EXPECT_EQ(rowsOfBase64(cells), rows);
    EXPECT_EQ(rowsOfBase64(zlibCompress(cells), "compression='zlib'"), rows);
    // Tile elements may end inside a row: five cells at width 2 leave a last row of {7}. Base64
    // data may not, as the 12 bytes in the next test show.
    EXPECT_EQ(mapOf(layerXml({1, 258, 0, INT32_MIN + 3, 7}, 2)).getTileLayer(0)->tileGIDs,
              (TileRows{rows[0], rows[1], {7}}));
    EXPECT_EQ(mapOf("<layer width='2'><data encoding='csv'>1,2</data></layer>").getTileLayer(0)->tileGIDs, TileRows{});
}

TEST(TmxMap, RefusesDamagedData) {
    EXPECT_THAT([] { rowsOfBase64(Bytes(16), "compression='gzip'"); },
                ThrowsMessage<FormatError>("TmxLayer - data compression type not supported!"));
    EXPECT_THAT([] { rowsOfBase64(Bytes(12)); }, ThrowsMessage<FormatError>(HasSubstr("inside a row")));
    EXPECT_THROW(rowsOfBase64(Bytes(16), "compression='zlib'"), FormatError);
    EXPECT_THROW(mapOf("", 2'000'000'000, 2'000'000'000), FormatError);
}

TEST(TmxMap, GivesEachIdToOneTileSet) {
    const TmxMap map = mapOf(tileSetXml(1, "a.png") + tileSetXml(100, "b.png") + tileSetXml(200, "a.png"));
    // A set owns the ids from its first up to the next set's first; the last set ends after
    // 16777215 ids. High bits are not stripped before the search, so 100 with such a bit finds no
    // owner.
    const std::pair<int, const TmxTileSet*> owners[] = {
        {0, nullptr},
        {99, nullptr},  // its set is hidden by the later one of the same name
        {100, &map.tileSets[1]},
        {199, &map.tileSets[1]},
        {200 + 16777214, &map.tileSets[2]},
        {200 + 16777215, nullptr},
        {100 | 1 << 30, nullptr},
        {100 | INT32_MIN, nullptr},
    };
    for (const auto& [gid, owner] : owners) EXPECT_EQ(map.getGidOwner(gid), owner) << gid;

    // Local id 21 in 19 columns is column 2, row 1. A step is 24 + 2 pixels after a margin of 1,
    // so x = 1 + 2 * 26 = 53 and y = 1 + 26 = 27.
    const TmxTileSet padded{.firstGID = 5, .tileWidth = 24, .tileHeight = 24, .spacing = 2, .margin = 1, .numCols = 19};
    EXPECT_EQ(padded.getRect(5 + 21), (TmxTileSet::PixelRect{53, 27, 24, 24}));
}

TEST(TmxTileSet, OnlyTheListedFloorsHurt) {
    // Image and local id decide together: 190 hurts in forest2.png but not in dusk_forest.png, and
    // 0 hurts in dessert.png but not in dessert_mao.png.
    const std::tuple<const char*, int, int> floors[] = {
        {"dessert.png", 0, 1},      {"dessert.png", 400, 1},      {"forest2.png", 190, 5},
        {"forest2.png", 232, 5},    {"forest2.png", 195, 0},      {"forest2_mao.png", 209, 5},
        {"dokutsu.png", 81, 5},     {"seiryu_tainai.png", 20, 5}, {"seiryu_tainai.png", 23, 0},
        {"mountain.png", 297, 5},   {"mountain.png", 260, 0},     {"dusk_forest.png", 190, 0},
        {"fairy_wood.png", 228, 0}, {"storm_peak.png", 257, 0},   {"volcano.png", 257, 0},
        {"wasteland.png", 297, 0},  {"mountain_mao.png", 257, 0}, {"dessert_mao.png", 0, 0},
    };
    for (const auto& [image, localId, damage] : floors)
        EXPECT_EQ(TmxTileSet{.imageSource = image}.getDamage(localId), damage) << image << " " << localId;
}

TEST(TmxMap, KeepsLayersAndObjectGroupsInOneOrder) {
    const TmxMap map = mapOf(R"(
        <tileset firstgid="1"><tile id="2"><properties><property name="kind" value="sign"/></properties></tile></tileset>
        <layer x="1.5" offsetx="2.5" visible="0">
          <properties><property name="a" value="1"/></properties><properties><property name="a" value="2"/></properties>
        </layer>
        <imagelayer/>
        <objectgroup><object gid="3" x="7.9"><polygon points="0,0 24,-48 5"/></object></objectgroup>
        <layer name="top"/>)");
    ASSERT_EQ(map.layers_ordered.size(), 3u);
    const TmxLayer& first = *map.getTileLayer(0);
    // The offset is added before the fraction is cut: 1.5 + 2.5 = 4, where cutting both first
    // would give 3.
    EXPECT_EQ(first.x, 4);
    EXPECT_FALSE(first.visible);
    EXPECT_EQ(first.properties.at("a"), "2");
    // The index counts object groups but not the image layer, so 1 is the object group and gives
    // no tile layer.
    EXPECT_EQ(map.getTileLayer(1), nullptr);
    EXPECT_TRUE(map.getTileLayer(2)->visible);

    const TmxObject& object = std::get<TmxObjectGroup>(map.layers_ordered[1]).objects.at(0);
    EXPECT_EQ(object.x, 7);
    // Gid 3 in a set that starts at 1 is local tile 2, so the object shares that tile's
    // properties.
    EXPECT_EQ(object.shared.at("kind"), "sign");
    EXPECT_THAT(object.points, ElementsAre(PointInt{0, 0}, PointInt{24, -48}, PointInt{5, 0}));
}

/// A map of one cell, with these tiles from the bottom up.
PassageGrid gridOf(const std::vector<int>& gids, bool ridingShip = false) {
    std::string xml = tileSetXml(1, "forest2.png") + tileSetXml(1001, "dessert.png") + tileSetXml(2001, "mountain.png");
    for (const int gid : gids) xml += layerXml({gid}, 1);
    // Keys are local ids, one below the gids for forest2.png: gid 2 has 7 and gid 3 has 13. Gid 1
    // is not listed and counts as fully open, 15. The tables end with this call, so the grid must
    // finish its lookups while it is built.
    const std::map<std::string, TilePassages> tables = {{"forest2.png", {{1, 7}, {2, 13}, {7, 0}}},
                                                        {"mountain.png", {{0, 10}}}};
    const auto lookUp = [&](const std::string& image) { return tables.contains(image) ? &tables.at(image) : nullptr; };
    return {mapOf(xml, 1, 1), lookUp, ridingShip};
}

TEST(PassageGrid, FoldsAllLayersButTheTopmost) {
    constexpr int GRASS = 1, NO_DOWN = 2, NO_UP = 3, WATER = 8, LEDGE = 2001;
    // Layers below the topmost are joined with a bitwise AND: 7 and 13 leave 5, and the water on
    // top is ignored. A lone layer still counts. On the ship 0 and 15 change places, while the
    // partly open 10 stays.
    const std::tuple<std::vector<int>, bool, int> cases[] = {
        {{NO_DOWN}, false, 7},      {{NO_DOWN, WATER}, false, 7}, {{NO_DOWN, NO_UP, WATER}, false, 5},
        {{GRASS, 0, 0}, false, 15}, {{WATER}, false, 0},          {{WATER}, true, 15},
        {{GRASS}, true, 0},         {{LEDGE}, true, 10},
    };
    for (const auto& [gids, ridingShip, value] : cases) {
        EXPECT_EQ(gridOf(gids, ridingShip).getPassageAt(0, 0).value(), value) << testing::PrintToString(gids);
    }
    EXPECT_EQ(gridOf({GRASS}).getPassageAt(-1, 0), Passage::IMPASSABLE);
    EXPECT_EQ(gridOf({GRASS}).getPassageAt(1, 0), Passage::IMPASSABLE);
}

TEST(PassageGrid, TheHighestHarmfulTileDecidesTheDamage) {
    constexpr int SAND = 1001, POOL = 2001 + 257, GRASS = 1;
    // The topmost layer is left out here too, so a trailing 0 takes that place. Below it the first
    // harmful tile from above wins: grass over the pool still gives 5.
    EXPECT_EQ(gridOf({SAND, POOL, 0}).getDamage(0, 0), 5);
    EXPECT_EQ(gridOf({POOL, SAND, 0}).getDamage(0, 0), 1);
    EXPECT_EQ(gridOf({POOL, GRASS, 0}).getDamage(0, 0), 5);
    EXPECT_EQ(gridOf({GRASS, POOL}).getDamage(0, 0), 0);
}

TEST(Passage, IsWrittenAsAHexDigitAndShownAsArrows) {
    // 5 is bits 1 and 4, left and right; a is bits 2 and 8, up and down.
    EXPECT_EQ(Passage::fromString("5").toString(), "←→");
    EXPECT_EQ(Passage::fromString("a").toString(), "↑↓");
    for (const char* other : {"G", "", "10"}) EXPECT_EQ(Passage::fromString(other), Passage::PASSABLE);
}

}  // namespace
}  // namespace game
