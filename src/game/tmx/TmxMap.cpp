/*
 * Turns the XML of a tile map into plain data and finds tile sets and layers in it. The
 * constructor reads all tile sets first and only then the layers and object groups, because an
 * object looks up the properties of its tile through the finished sets. Damaged input throws
 * FormatError out of the constructor, so no half-read map is left behind. The lookups return
 * pointers into the map's own vectors, which stop being valid when those vectors grow or the map
 * goes away.
 */
#include "game/tmx/TmxMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "game/model/Prelude.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/io/Base64.h"
#include "platform/io/Zlib.h"

namespace game {
namespace {

using Rows = std::vector<std::vector<int>>;

// Grids are sized by a map's width and height, so a damaged file must not be able to claim any size at all.
constexpr int MAX_SIDE = 4096;

int intOf(pugi::xml_node element, const char* attribute) {
    // A missing or non-numeric attribute reads as 0.
    return toInt32(element.attribute(attribute).as_double());
}

std::string textOf(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).value();
}

int sideOf(pugi::xml_node map, const char* attribute) {
    const int tiles = intOf(map, attribute);
    // With both sides at the limit a grid has 4096 * 4096 = 16,777,216 cells, which still fits an
    // int index.
    if (tiles < 0 || tiles > MAX_SIDE) throw FormatError(fmt::format("the map's {} of {} is absurd", attribute, tiles));
    return tiles;
}

void extend(TmxPropertySet& set, pugi::xml_node properties) {
    // A repeated name overwrites the earlier value, also across several properties elements of one
    // owner.
    for (const auto property : properties.children("property"))
        set[textOf(property, "name")] = textOf(property, "value");
}

TmxPropertySet propertiesOf(pugi::xml_node owner) {
    TmxPropertySet set;
    for (const auto properties : owner.children("properties")) extend(set, properties);
    return set;
}

TmxTileSet readTileSet(pugi::xml_node element) {
    TmxTileSet tileSet{
        .firstGID = intOf(element, "firstgid"),
        .name = textOf(element, "name"),
        .imageSource = textOf(element.child("image"), "source"),
        .tileWidth = intOf(element, "tilewidth"),
        .tileHeight = intOf(element, "tileheight"),
        .spacing = intOf(element, "spacing"),
        .margin = intOf(element, "margin"),
    };
    for (const auto tile : element.children("tile")) {
        if (const auto properties = tile.child("properties")) {
            // Only tiles with a properties element get an entry, so getProperties gives null for
            // the others. The assignment of {} empties an entry read before under the same id: a
            // repeated tile replaces the first one instead of merging with it.
            extend(tileSet.tileProperties[intOf(tile, "id")] = {}, properties);
        }
    }
    return tileSet;
}

std::vector<int> readBase64Cells(pugi::xml_node data, int width) {
    const std::string source = fmt::format("layer \"{}\"", textOf(data.parent(), "name"));
    Bytes bytes = decodeBase64(data.text().get(), source);
    if (const auto compression = data.attribute("compression")) {
        if (std::string_view(compression.value()) != "zlib") {
            throw FormatError("TmxLayer - data compression type not supported!");
        }
        bytes = zlibUncompress(bytes, source);
    }
    constexpr size_t CELL_BYTES = 4;
    // A row takes 4 * width bytes, so at a width of 20 the size must be a multiple of 80. The
    // width is tested first, since a width of 0 would make the remainder a division by zero. Empty
    // data pass at any width and give no rows.
    if (!bytes.empty() && (width <= 0 || bytes.size() % (CELL_BYTES * width) != 0)) {
        throw FormatError(source + " ends inside a row");
    }
    std::vector<int> cells;
    for (size_t at = 0; at < bytes.size(); at += CELL_BYTES) {
        // The lowest byte comes first: 1, 1, 0, 0 is gid 257. A set top bit makes the gid
        // negative, and no tile set owns such a gid. The size check above guarantees that at + 3
        // stays inside.
        cells.push_back(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    }
    return cells;
}

/// Encodings other than XML tiles and Base64 give no cells.
std::vector<int> readCells(pugi::xml_node data, int width) {
    if (textOf(data, "encoding") == "base64") return readBase64Cells(data, width);
    std::vector<int> cells;
    if (!data.attribute("encoding")) {
        for (const auto tile : data.children("tile")) cells.push_back(intOf(tile, "gid"));
    }
    return cells;
}

Rows toRows(const std::vector<int>& cells, int width) {
    Rows rows;
    for (const int gid : cells) {
        // Five cells at a width of 2 become rows of 2, 2 and 1. A short last row is allowed,
        // because gidAt checks the length of each row. At a width of 0 all cells end up in one
        // row, as no started row is ever empty.
        if (rows.empty() || std::ssize(rows.back()) == width) rows.emplace_back();
        rows.back().push_back(gid);
    }
    return rows;
}

TmxLayerBase readLayerBase(pugi::xml_node element) {
    return {
        .name = textOf(element, "name"),
        .x = intOf(element, "x"),
        .y = intOf(element, "y"),
        .width = intOf(element, "width"),
        .height = intOf(element, "height"),
        .opacity = element.attribute("opacity").as_double(),
        .visible = element.attribute("visible").as_double(1) != 0,
        .properties = propertiesOf(element),
    };
}

TmxLayer readTileLayer(pugi::xml_node element) {
    TmxLayer layer{readLayerBase(element)};
    // Replaces the position that the base has read: the offset is added before the conversion, so
    // that fractions of both count together.
    layer.x = toInt32(element.attribute("x").as_double() + element.attribute("offsetx").as_double());
    layer.y = toInt32(element.attribute("y").as_double() + element.attribute("offsety").as_double());
    layer.tileGIDs = toRows(readCells(element.child("data"), layer.width), layer.width);
    return layer;
}

/// Reads "0,0 24,48".
std::vector<PointInt> readPoints(const std::string& text) {
    std::vector<PointInt> points;
    if (text.empty()) return points;
    for (const std::string& pair : StringUtil::split(text, " ")) {
        std::vector<std::string> parts = StringUtil::split(pair, ",");
        // Makes both parts exist: a pair without a comma, such as "5", becomes (5, 0), and
        // anything after a second comma is dropped.
        parts.resize(2);
        points.push_back({toInt32(std::atof(parts[0].c_str())), toInt32(std::atof(parts[1].c_str()))});
    }
    return points;
}

TmxObject readObject(pugi::xml_node element, const TmxMap& map) {
    const auto shape = element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; });
    TmxObject object{
        .name = textOf(element, "name"),
        .type = textOf(element, "type"),
        .x = intOf(element, "x"),
        .y = intOf(element, "y"),
        .width = intOf(element, "width"),
        .height = intOf(element, "height"),
        .rotation = intOf(element, "rotation"),
        .gid = intOf(element, "gid"),
        .custom = propertiesOf(element),
        .shapeType = textOf(shape, "name"),
        .points = readPoints(textOf(shape, "points")),
    };
    // An object without a tile has gid 0, which no set owns, so its shared properties stay empty.
    // Those found are copied, and the object keeps no pointer into the tile sets.
    if (const TmxTileSet* owner = map.getGidOwner(object.gid)) {
        if (const TmxPropertySet* shared = owner->getPropertiesByGid(object.gid)) object.shared = *shared;
    }
    return object;
}

TmxObjectGroup readObjectGroup(pugi::xml_node element, const TmxMap& map) {
    TmxObjectGroup group{readLayerBase(element)};
    for (const auto object : element.children("object")) group.objects.push_back(readObject(object, map));
    return group;
}

}  // namespace

TmxMap::TmxMap(const pugi::xml_node& root)
    : version(textOf(root, "version")),
      orientation(textOf(root, "orientation")),
      width(sideOf(root, "width")),
      height(sideOf(root, "height")),
      tileWidth(intOf(root, "tilewidth")),
      tileHeight(intOf(root, "tileheight")),
      properties(propertiesOf(root)) {
    for (const auto element : root.children("tileset")) {
        TmxTileSet tileSet = readTileSet(element);
        if (!tileSets.empty()) {
            // A set ends where the next begins: first gids 1 and 401 give the earlier set 400
            // tiles. The last set keeps OPEN_END. The sets must come in ascending order, since one
            // followed by an equal or lower first gid gets a count of 0 or less and owns nothing.
            // The 64-bit difference cannot overflow.
            tileSets.back().numTiles = saturateInt32(int64_t{tileSet.firstGID} - tileSets.back().firstGID);
        }
        tileSets.push_back(std::move(tileSet));
    }
    for (const auto element : root.children()) {
        // Elements of other kinds take no position in layers_ordered.
        const std::string_view kind = element.name();
        if (kind == "layer") layers_ordered.emplace_back(readTileLayer(element));
        if (kind == "objectgroup") layers_ordered.emplace_back(readObjectGroup(element, *this));
    }
}

const TmxTileSet* TmxMap::getTileSet(std::string_view name) const {
    const auto found = std::ranges::find(tileSets.rbegin(), tileSets.rend(), name, &TmxTileSet::name);
    return found == tileSets.rend() ? nullptr : &*found;
}

const TmxTileSet* TmxMap::getTileSetByIndex(int index) const {
    return index >= 0 && index < std::ssize(tileSets) ? &tileSets[index] : nullptr;
}

const TmxTileSet* TmxMap::getGidOwner(int gid) const {
    for (const TmxTileSet& tileSet : tileSets) {
        // The second test passes over a set that a later one of the same name hides. Its gids are
        // not handed to the later set; they have no owner unless another range covers them.
        if (tileSet.hasGid(gid) && getTileSet(tileSet.name) == &tileSet) return &tileSet;
    }
    return nullptr;
}

const TmxLayer* TmxMap::getTileLayer(int position) const {
    const bool exists = position >= 0 && position < std::ssize(layers_ordered);
    return exists ? std::get_if<TmxLayer>(&layers_ordered[position]) : nullptr;
}

TmxLayer* TmxMap::getTileLayer(int position) {
    // The const_cast only takes back the const that as_const has added.
    return const_cast<TmxLayer*>(std::as_const(*this).getTileLayer(position));
}

}  // namespace game
