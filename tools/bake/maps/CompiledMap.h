#pragma once

#include "bake/maps/Catalogue.h"
#include "bake/maps/MapGrid.h"
#include "game/model/event/MapEvent.h"

#include <memory>

namespace bake {

/// Something on a map that the picture shows and that the player may have to reach.
struct Landmark {
    enum class Reach { NONE, BESIDE, ON };

    std::string label;
    PointInt tile;
    Place place;
    Reach reach = Reach::NONE;
    std::optional<FigureRef> figure;
    /// It stands there for good, so nobody gets past it.
    bool isObstacle = false;
    /// It bars its tile at least for a while: until a flag changes, or until a script takes it away.
    bool isBarrier = false;
};

/// A way from a map to a tile of itself or of another.
struct MapLink {
    std::string file;
    PointInt tile;
    Place place;
};

/// A map as the game will load it, and what checks and indexes need to know about it.
struct CompiledMap {
    std::string path;
    std::shared_ptr<game::MapEvent> event = std::make_shared<game::MapEvent>();
    MapGrid grid;
    /// Nobody walks here by hand.
    bool isCutScene = false;

    std::vector<Landmark> landmarks;
    std::vector<MapLink> links;
    std::set<int> enemies;
    game::TreasureIndex treasures;
    /// The global flags of the scripts that give the companion experience.
    std::set<int> companionFlags;
    std::set<int> flagsSet;
    /// Where a script leads on to the next floor.
    std::optional<Place> nextFloor;

    const std::string& file() const { return event->fileName; }
    PointInt start() const { return {event->startX, event->startY}; }
};

}  // namespace bake
