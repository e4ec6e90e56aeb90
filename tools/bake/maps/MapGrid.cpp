/*
 * Turns rooms drawn as letters into a map's ground: letters per tile, a finished tile layout, a
 * TMX file and a grid of passages. Drawing comes first: addRooms and patch fill the cells and
 * remember where each letter was written. layOut then ends it, filling the gaps, building the
 * layout, writing the TMX and reading the passages back out of it. Questions about walking, routes
 * and roofs rest on what layOut built, so they come after it. Tiles are counted over the whole
 * map, and roomOf and cornerOf convert between tiles and rooms.
 */
#include "bake/maps/MapGrid.h"

#include "game/model/event/Direction.h"
#include "game/tmx/TmxMap.h"
#include "platform/io/Base64.h"
#include "platform/io/Zlib.h"

#include <pugixml.hpp>

#include <algorithm>

namespace bake {
namespace {

/// The screen shows more rows than a room has.
constexpr int ROWS_SEEN_BEYOND = 3;
constexpr int LAST_ROOM_ROW = 40;

PointInt readPair(const std::string& word, const SourceLine& line) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) throw ContentError(line.place, "\"{}\" is no place, such as B3:4,2", word);
    return {line.integer(word.substr(0, comma)), line.integer(word.substr(comma + 1))};
}

}  // namespace

// One letter for the column and a number from 1 to 40 for the row, so "C12" gives (2, 11). The
// digit after the letter may not be 0, which refuses "B0" and "B03" before the number is read. A
// word of the wrong shape gets row 0 and so ends in the same error as a row out of range.
PointInt MapGrid::roomNamed(const std::string& word, const SourceLine& line) {
    const bool looksRight = word.size() > 1 && word[0] >= 'A' && word[0] <= 'Z' && word[1] >= '1' && word[1] <= '9';
    const int row = looksRight ? line.integer(word.substr(1)) : 0;
    if (row < 1 || row > LAST_ROOM_ROW) throw ContentError(line.place, "\"{}\" is no room, such as B3", word);
    return {word[0] - 'A', row - 1};
}

// The reverse of roomNamed: (2, 11) gives "C12". Columns must lie in 0 to 25 to come out as
// letters.
std::string MapGrid::nameOfRoom(PointInt room) {
    return fmt::format("{}{}", static_cast<char>('A' + room.x), room.y + 1);
}

// With rooms of 15 by 15, "B3:4,2" has its corner at (15, 30) and gives (19, 32), while plain "B3"
// adds 7 and 7 and gives (22, 37). A word that begins with a digit is taken as a place on the
// whole map and is not checked against any room, so a caller that needs drawn ground must ask
// isDrawn itself.
PointInt MapGrid::tileNamed(const std::string& word, const SourceLine& line) const {
    if (word[0] >= '0' && word[0] <= '9') return readPair(word, line);
    const std::size_t colon = word.find(':');
    const PointInt corner = cornerOf(roomNamed(word.substr(0, colon), line));
    const PointInt inside = colon == std::string::npos ? PointInt{_roomSize.x / 2, _roomSize.y / 2}
                                                       : readPair(word.substr(colon + 1), line);
    if (!game::TileRect{0, 0, _roomSize.x, _roomSize.y}.contains(inside)) {
        throw ContentError(line.place, "{} lies outside its room", word);
    }
    return {corner.x + inside.x, corner.y + inside.y};
}

// With rooms of 15 by 15, (19, 32) lies in room (1, 2) with 4 and 2 left over, which gives
// "B3:4,2".
std::string MapGrid::nameOfTile(PointInt tile) const {
    return fmt::format("{}:{},{}", nameOfRoom(roomOf(tile)), tile.x % _roomSize.x, tile.y % _roomSize.y);
}

// The words after the keyword name rooms that are drawn side by side. Each line of the body holds
// one word per room, and each word is one row of that room's tiles.
void MapGrid::addRooms(const Statement& statement) {
    const std::span names = std::span(statement.words).subspan(1);
    if (std::ssize(statement.body) != _roomSize.y) {
        throw ContentError(statement.place(), "{} rows follow instead of {}", statement.body.size(), _roomSize.y);
    }
    for (int y = 0; y < _roomSize.y; ++y) {
        const Statement& row = statement.body[y];
        if (row.words.size() != names.size()) {
            throw ContentError(row.place(), "the row has {} rooms instead of {}", row.words.size(), names.size());
        }
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::string& letters = row.words[index];
            if (std::ssize(letters) != _roomSize.x) {
                throw ContentError(row.place(), "{} is {} wide here instead of {}", names[index], letters.size(),
                                   _roomSize.x);
            }
            // insert also returns the place of a room that is there already, so drawing it again
            // overwrites its letters one by one.
            const PointInt corner = cornerOf(*_rooms.insert(roomNamed(names[index], statement.line)).first);
            for (int x = 0; x < _roomSize.x; ++x) _cells[{corner.x + x, corner.y + y}] = {letters[x], row.place()};
        }
    }
}

// The run may cross into the next room on the right if that one is drawn, and fails at the first
// tile that is not. It changes the letters only, so it must come before layOut to show in the
// layout and the passages.
void MapGrid::patch(PointInt tile, const std::string& letters, const SourceLine& line) {
    for (const char letter : letters) {
        if (!isDrawn(tile)) throw ContentError(line.place, "{} is in no room", nameOfTile(tile));
        _cells[tile] = {letter, line.place};
        ++tile.x;
    }
}

// Counted from A1, so a map with B3 as its only room gives (2, 3).
PointInt MapGrid::roomCount() const {
    PointInt count;
    for (const PointInt room : _rooms) count = {std::max(count.x, room.x + 1), std::max(count.y, room.y + 1)};
    return count;
}

void MapGrid::layOut(const TileSet& tileSet, std::optional<char> fill, bool isSailed, const Place& map) {
    if (_rooms.empty()) throw ContentError(map, "the map has no rooms");
    // Only the address is kept, so the tile set must outlive the grid.
    _tileSet = &tileSet;
    // Looks up each drawn letter along with the place it was written, ahead of letterBetweenRooms,
    // which dereferences its own lookup without a check.
    for (const auto& [tile, cell] : _cells) tileSet.legend().get(cell.letter, cell.place);
    if (!fill) fill = commonestOnRim();

    const PointInt size = cornerOf(roomCount());
    // A map one room high gets three extra rows below it: rooms 15 high give 18 rows. Two rooms
    // down already make 30, and nothing is added.
    std::vector<SourceLine> rows(std::max(size.y, _roomSize.y + ROWS_SEEN_BEYOND), {map, ""});
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < size.x; ++x) {
            rows[y].text += isDrawn({x, y}) ? _cells.at({x, y}).letter : letterBetweenRooms({x, y}, *fill);
        }
    }
    // The order matters: writeTmx reads the layout, and the passages are read from the TMX text.
    // What counts as walkable here therefore comes from the same tiles that the game loads, closed
    // routes included.
    _layout.emplace(tileSet, rows);
    _tmx = writeTmx();

    pugi::xml_document document;
    document.load_string(_tmx.c_str());
    const game::TilePassages passages = tileSet.passages();
    _passages = {game::TmxMap(document.child("map")), [&](const std::string&) { return &passages; }, isSailed};
}

// Counts the drawn tiles that have at least one undrawn neighbour. In a tie the letter that sorts
// first wins, as the map is ordered and max_element keeps the first maximum. There must be at
// least one cell, which layOut ensures by refusing a map without rooms.
char MapGrid::commonestOnRim() const {
    std::map<char, int> counts;
    for (const auto& [tile, cell] : _cells) {
        const auto isOutside = [&](int side) { return !isDrawn(game::Direction::applyDirectionToPoint(tile, side)); };
        if (std::ranges::any_of(game::Direction::ALL, isOutside)) ++counts[cell.letter];
    }
    return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

/// Paths, rivers and walls run on out of a room as far as the screen shows.
char MapGrid::letterBetweenRooms(PointInt tile, char fill) const {
    // The nearest drawn tile in the same column decides, and the one above wins over one below at
    // the same distance. What stands on a floor is not repeated: its `in` letter takes its place,
    // or the fill if it has none.
    for (int distance = 1; distance <= ROWS_SEEN_BEYOND; ++distance) {
        for (const int y : {tile.y - distance, tile.y + distance}) {
            if (!isDrawn({tile.x, y})) continue;
            const Terrain& terrain = *_tileSet->legend().find(_cells.at({tile.x, y}).letter);
            return terrain.standsOnAFloor() ? terrain.in.value_or(fill) : terrain.letter;
        }
    }
    return fill;
}

std::string MapGrid::writeTmx() const {
    constexpr int TILE_SIDE = DRAWN_SIDE * PIXELS_PER_UNIT;
    const std::string size = fmt::format(R"(width="{}" height="{}")", _layout->width(), _layout->height());
    const std::string tileSize = fmt::format(R"(tilewidth="{0}" tileheight="{0}")", TILE_SIDE);
    const std::string& image = _tileSet->imageSource();
    std::string tmx = fmt::format(R"(<map version="1.0" orientation="orthogonal" {} {}>)", size, tileSize);
    tmx += fmt::format(R"(<properties><property name="{}" value="{}"/></properties>)", game::TmxMap::EVENT_PROPERTY,
                       _eventFile);
    tmx += fmt::format(R"(<tileset firstgid="1" name="{}" {} spacing="2" margin="1"><image source="{}"/></tileset>)",
                       stemOf(image), tileSize, image);
    for (int layer = 0; layer < TileLayout::LAYERS; ++layer) {
        Bytes cells;
        for (int y = 0; y < _layout->height(); ++y) {
            for (int x = 0; x < _layout->width(); ++x) {
                // Only the layer that holds the route's terrain gets the closed tile. isRoute is
                // false for undrawn tiles, so a route letter that runs on between rooms stays as
                // it is.
                const bool isClosed = isRoute({x, y}) && _layout->terrainAt(x, y).layer == layer;
                // TMX numbers start at firstgid, here 1, so tile 5 of the image is written as 6.
                const int gid = _layout->tileAt(layer, x, y) + 1 + (isClosed ? TileSet::CLOSED_ROUTE_OFFSET : 0);
                // TMX wants four bytes per cell, the lowest first: 300 becomes 44, 1, 0, 0.
                for (const int shift : {0, 8, 16, 24}) cells.push_back(static_cast<std::uint8_t>(gid >> shift));
            }
        }
        tmx += fmt::format(R"(<layer name="layer{}" {}><data encoding="base64" compression="zlib">{}</data></layer>)",
                           layer, size, encodeBase64(zlibCompress(cells)));
    }
    return tmx + "</map>\n";
}

// Filled ground between rooms is never walkable, whatever its letter.
bool MapGrid::isWalkable(PointInt tile) const {
    return isDrawn(tile) && _passages.getPassageAt(tile.x, tile.y) != game::Passage::IMPASSABLE;
}

game::Passage MapGrid::passageAt(PointInt tile) const {
    return isDrawn(tile) ? _passages.getPassageAt(tile.x, tile.y) : game::Passage::IMPASSABLE;
}

bool MapGrid::isRoute(PointInt tile) const {
    return isDrawn(tile) && _layout->terrainAt(tile.x, tile.y).kind == Terrain::Kind::ROUTE;
}

bool MapGrid::isIndoors(PointInt room) const {
    const PointInt corner = cornerOf(room);
    for (int y = corner.y; y < corner.y + _roomSize.y; ++y) {
        for (int x = corner.x; x < corner.x + _roomSize.x; ++x) {
            if (isDrawn({x, y}) && _layout->terrainAt(x, y).isIndoors) return true;
        }
    }
    return false;
}

// A flood fill with a stack. The starting tile is always in the result, even if it is blocked or
// an obstacle itself. insert tells whether a tile is new, so each is put on the stack once at most
// and the loop ends.
std::set<PointInt> MapGrid::walkFrom(PointInt tile, const std::set<PointInt>& obstacles) const {
    std::set<PointInt> reached = {tile};
    for (std::vector<PointInt> open = {tile}; !open.empty();) {
        const PointInt from = open.back();
        open.pop_back();
        for (const int direction : game::Direction::ALL) {
            const PointInt next = game::Direction::applyDirectionToPoint(from, direction);
            // The room test alone would not hold the walk at the map's edge: for x = -1 the
            // division in roomOf gives 0, the first column. isWalkable refuses such a tile because
            // it is not drawn.
            const bool isFree = isWalkable(next) && roomOf(next) == roomOf(tile) && !obstacles.contains(next);
            if (isFree && reached.insert(next).second) open.push_back(next);
        }
    }
    return reached;
}

}  // namespace bake
