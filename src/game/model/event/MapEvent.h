#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/event/Event.h"
#include "game/model/event/MapEventInfo.h"
#include "game/model/event/PlacedObjects.h"
#include "game/model/event/Room.h"
#include "game/model/event/Treasure.h"
#include "platform/core/Signal.h"

namespace game {

class TmxMap;
struct SpotRoute;

/// The name of one of a map's local flags, for the developer menu.
struct LocalFlag {
    int id = 0;
    std::string name;
    JSON_FIELDS(id, name)
};

/// The content of one event file: a field map, a town, a story scene or the world map. It changes as the map is
/// played, and is saved whole.
class MapEvent {
public:
    // How the mini map draws a room.
    static constexpr int REACHABLE = 0;
    static constexpr int UNREACHABLE = 1;
    static constexpr int BORDERING = 2;  // unreachable, but next to a reachable room

    std::string fileName;
    std::optional<double> version;
    MapEventInfo info;
    int startX = 0;  // follows the player, so that a resumed map starts where it was left
    int startY = 0;
    std::vector<EventPtr> events;
    std::vector<Door> doors;  // these four lists are emptied when their objects become events
    std::vector<WarpPoint> warpPoints;
    std::vector<Treasure> treasures;
    std::vector<EnemyBattle> battles;
    std::vector<FogItem> fogs;
    std::vector<RoomPtr> rooms;
    Script startupScript;
    std::vector<std::shared_ptr<Spot>> spots;  // the world map's
    std::vector<std::shared_ptr<SpotRoute>> routes;
    std::vector<LocalFlag> localFlags;
    int battleCount = 0;  // the battles that the file placed
    int defeatCount = 0;
    int fromDirection = Direction::NONE;  // the side through which the player entered the current room
    JSON_FIELDS(fileName, version, info, startX, startY, events, doors, warpPoints, treasures, battles, fogs, rooms,
                startupScript, spots, routes, localFlags, battleCount, defeatCount, fromDirection)

    /// Sent by `write`. The scene that shows this map answers, while it is the current one, by replacing
    /// `startupScript` with the animations that are playing.
    mutable Signal<> sigBeforeWrite;

    static bool isStageSelectFile(std::string_view fileName) { return fileName.find(".stage") != fileName.npos; }
    bool isStageSelectFile() const { return isStageSelectFile(fileName); }
    bool isDefeatAllEnemies() const { return battleCount <= defeatCount; }
    void setPlayerPosition(PointInt tile, int direction);

    /// Drops the rooms that lie outside the tile map and, the first time, indexes the rest.
    void init(const TmxMap& tileMap);
    /// Null where there is no room, and before `init`.
    RoomPtr getRoom(int column, int row) const;
    RoomPtr getRoomByPoint(int x, int y) const;
    int getReachType(int column, int row) const;
    /// No neighbour has an exit into the room.
    bool isUnreachable(const Room& room) const;

    std::shared_ptr<Spot> getSpotByPoint(int x, int y) const;
    /// The first route between two different spots, or null.
    std::shared_ptr<SpotRoute> findRoute(const Spot& from, const Spot& to) const;
    std::vector<std::shared_ptr<SpotRoute>> findRoutes(const Spot& spot) const;

    /// The saved form: the map as JSON, compressed. Read into a new map; a damaged block throws.
    void read(DataReader& reader);
    void write(DataWriter& writer) const;

private:
    struct IndexedRoom {
        RoomPtr room;
        int reachType = REACHABLE;
    };

    void indexRooms();
    bool bordersReachableRoom(const Room& room) const;

    std::map<PointInt, IndexedRoom> _roomIndex;
    bool _roomsIndexed = false;
};

using MapEventPtr = std::shared_ptr<MapEvent>;

}  // namespace game
