#pragma once

#include "bake/maps/Outline.h"
#include "bake/tiles/TileLayout.h"
#include "game/model/event/PointInt.h"
#include "game/tmx/PassageGrid.h"

#include <map>
#include <optional>
#include <set>

namespace bake {

using game::PointInt;

/// The ground of a map: the rooms that are drawn, and a filling between and around them.
class MapGrid {
public:
    /// The tile map names `eventFile`, the event file that it belongs to, so that the game knows it for its own.
    explicit MapGrid(PointInt roomSize, std::string eventFile = {})
        : _roomSize(roomSize), _eventFile(std::move(eventFile)) {}

    /// "B3" gives (1, 2).
    static PointInt roomNamed(const std::string& word, const SourceLine& line);
    static std::string nameOfRoom(PointInt room);
    /// "B3:4,2" in that room, "B3" for its middle, or "13,20" counted over the whole map.
    PointInt tileNamed(const std::string& word, const SourceLine& line) const;
    std::string nameOfTile(PointInt tile) const;

    /// Reads a `rooms` statement. A room that is drawn again is replaced.
    void addRooms(const Statement& statement);
    /// Changes the letters from that tile to the right.
    void patch(PointInt tile, const std::string& letters, const SourceLine& line);
    /// Ends the drawing. `fill` is the letter of all that is not drawn; without it, the most frequent on the rim.
    void layOut(const TileSet& tileSet, std::optional<char> fill, bool isSailed, const Place& map);

    PointInt roomSize() const { return _roomSize; }
    /// How many rooms there are across and down, drawn or not.
    PointInt roomCount() const;
    const std::set<PointInt>& rooms() const { return _rooms; }
    PointInt roomOf(PointInt tile) const { return {tile.x / _roomSize.x, tile.y / _roomSize.y}; }
    PointInt cornerOf(PointInt room) const { return {room.x * _roomSize.x, room.y * _roomSize.y}; }
    bool isDrawn(PointInt tile) const { return _cells.contains(tile); }
    bool isWalkable(PointInt tile) const;
    /// Which sides of the tile can be walked onto; `IMPASSABLE` where nothing is drawn.
    game::Passage passageAt(PointInt tile) const;
    bool isRoute(PointInt tile) const;
    /// Some ground of that room lies under a roof.
    bool isIndoors(PointInt room) const;
    /// The tiles of its room that can be walked to from that one.
    std::set<PointInt> walkFrom(PointInt tile, const std::set<PointInt>& obstacles = {}) const;

    const TileSet& tileSet() const { return *_tileSet; }
    const TileLayout& layout() const { return *_layout; }
    /// The tile map as the game loads it. The routes of the world map are closed in it.
    const std::string& tmx() const { return _tmx; }

private:
    struct Cell {
        char letter;
        Place place;
    };

    char commonestOnRim() const;
    char letterBetweenRooms(PointInt tile, char fill) const;
    std::string writeTmx() const;

    PointInt _roomSize;
    std::string _eventFile;
    std::set<PointInt> _rooms;
    std::map<PointInt, Cell> _cells;
    const TileSet* _tileSet = nullptr;
    std::optional<TileLayout> _layout;
    std::string _tmx;
    game::PassageGrid _passages;
};

}  // namespace bake
