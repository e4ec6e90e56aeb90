#include "bake/maps/Campaign.h"
#include "bake/maps/Hooks.h"
#include "bake/maps/RoomWays.h"
#include "game/model/event/Command.h"
#include "game/model/event/PathFinder.h"
#include "game/model/stage/Stage.h"
#include "game/service/MasterService.h"

#include <algorithm>

namespace bake {
namespace {

/// A map that the game enters by name, at a tile of its own choosing.
struct StoryMap {
    const char* name;
    PointInt start;
    /// Until this flag is set, the game shows the map again and again.
    int flag = 0;
};

constexpr StoryMap STORY_MAPS[] = {
    {"opening_meefa", {4, 0}, 27},
    {"demo_maou_castle01", {2, 17}, 32},
    {"new_demo_maou_castle02", {2, 17}, 95},
    {"new_demo_maou_castle03_1", {2, 17}, 114},
    {"new_demo_maou_castle03_2", {2, 17}, 112},
    {"new_demo_maou_castle03_3", {14, 41}, 113},
    {"stage3_9_demo", {2, 17}, 225},
    {"new_demo_maou_castle04_1", {2, 17}, 226},
    {"new_demo_maou_castle04_2", {14, 41}, 227},
    {"stage4_12_demo1", {13, 40}},
    {"stage4_12_demo2", {2, 17}, 228},
    {"demo_after_5_2", {31, 68}, 116},
    {"demo_maou_castle04", {2, 17}, 229},
    {"demo_yurube_meets_god", {13, 16}, 117},
    {"stage5_11_b1f_demo", {13, 12}},
    {"stage5_11_end_demo", {2, 17}, 230},
    {"stage6_8_demo", {2, 17}, 231},
    {"town4_rude_lv1", {31, 43}},
    {"town4_rude_lv2", {31, 43}},
    {"town4_rude_lv3", {31, 43}},
    {"town4_rude_lv4", {31, 43}},
    {"town4_rude_lv5", {31, 43}},
    {"town4_rude_lv6", {31, 43}},
    {"ending01", {76, 22}},
};

/// A map that the game loads by name, with the tiles that its code points at.
struct NamedMap {
    const char* name;
    std::vector<PointInt> fixedTiles = {};
};

const NamedMap NAMED_MAPS[] = {
    {"town1_meefa"},
    {"town1_rolan"},
    {"town2_chloe"},
    {"town3_tadan_1f", {{43, 22}}},
    {"town3_tadan_b1f", {{4, 0}, {49, 0}}},
    {"town4_rude_lv6_2f"},
    {"town5_monstil"},
    {"town5_monstil_b1f"},
    {"town6_ragadan", {{1, 31}}},
    {"stage4_9"},
    {"stage4_12_1f"},
    {"stage5_5"},
    {"stage5_11_1f_first"},
    {"stage5_11_1f"},
    {"stage5_11_b1f"},
    {"stage6_3"},
    {"stage6_4"},
    {"stage6_5"},
    {"stage6_6"},
    {"stage6_7"},
    {"stage6_8_1f"},
    {"maou_castle5"},
};

/// The maps to which the game gives weather by their names: mist, sunbeams or wind over the whole screen.
constexpr const char* WEATHER_MAPS[] = {
    "opening_meefa",  "town1_meefa",       "town1_rolan",    "town2_chloe",    "town3_tadan_1f",
    "town4_rude_lv1", "town4_rude_lv2",    "town4_rude_lv3", "town4_rude_lv4", "town4_rude_lv5",
    "town4_rude_lv6", "town4_rude_lv6_2f", "town5_monstil",  "town6_ragadan",  "stage6_3",
    "stage6_4",       "stage6_5",          "stage6_6",       "stage6_7",       "ending01",
};

/// Rooms under a roof that keep the sunbeams of their map all the same: Rude's tavern, whose crowd the game knows by
/// that map, and the room over it, which the game lights by its own name.
constexpr std::pair<const char*, const char*> SUNLIT_ROOMS[] = {{"town4_rude_lv6", "G4"}, {"town4_rude_lv6_2f", "A1"}};

/// A drawing that a player taps to go in or to look at: a door, the flap of a tent, the mouth of a cave, a stall.
struct WayIn {
    std::string_view drawing;
    /// What the baker calls it.
    std::string_view name;
};

constexpr WayIn WAYS_IN[] = {
    {"house_door", "door"}, {"doorway", "doorway"}, {"tent", "tent"}, {"cave_mouth", "cave mouth"}, {"stall", "stall"},
};

/// The lowest row of a way in: the tiles of its opening, from the left.
struct Doorway {
    std::string_view name;
    std::vector<PointInt> tiles;
};

std::vector<Doorway> doorwaysOf(const MapGrid& grid) {
    const TileLayout& layout = grid.layout();
    const auto isSame = [&](PointInt tile, const Terrain& terrain) {
        return tile.x >= 0 && tile.y >= 0 && tile.x < layout.width() && tile.y < layout.height() &&
               &layout.terrainAt(tile.x, tile.y) == &terrain;
    };
    // A prop of several tiles is drawn again and again across a block of its letter, as the layout lays it.
    const auto cellsBefore = [&](PointInt tile, int dx, int dy) {
        const Terrain& terrain = layout.terrainAt(tile.x, tile.y);
        int count = 0;
        while (isSame({tile.x - (count + 1) * dx, tile.y - (count + 1) * dy}, terrain)) ++count;
        return count;
    };
    std::vector<Doorway> doorways;
    for (const PointInt room : grid.rooms()) {
        const PointInt corner = grid.cornerOf(room);
        for (int y = corner.y; y < corner.y + grid.roomSize().y; ++y) {
            for (int x = corner.x; x < corner.x + grid.roomSize().x; ++x) {
                if (!grid.isDrawn({x, y})) continue;
                const Terrain& terrain = layout.terrainAt(x, y);
                if (terrain.kind != Terrain::Kind::PROP || terrain.drawings.empty()) continue;
                // A drawing may be named with a recolouring: "doorway/mMD>ahH".
                const std::string_view drawing =
                    std::string_view(terrain.drawings.front()).substr(0, terrain.drawings.front().find('/'));
                const WayIn* way = std::ranges::find(WAYS_IN, drawing, &WayIn::drawing);
                if (way == std::end(WAYS_IN)) continue;
                // A tunnel of one tile is as deep as its column, and opens wherever it leads on.
                const TileSet::Footprint size = grid.tileSet().footprint(terrain);
                const int above = cellsBefore({x, y}, 0, 1);
                const bool isLowest = size.rows > 1 ? above % size.rows == size.rows - 1 : !isSame({x, y + 1}, terrain);
                if (!isLowest || cellsBefore({x, y}, 1, 0) % size.columns != 0) continue;
                Doorway door{way->name, {}};
                for (int column = 0; column < size.columns && isSame({x + column, y}, terrain); ++column)
                    door.tiles.push_back({x + column, y});
                for (int up = 1; size.rows == 1 && up <= above; ++up) door.tiles.push_back({x, y - up});
                doorways.push_back(door);
            }
        }
    }
    return doorways;
}

bool isWithinReach(const Landmark& landmark, const std::set<PointInt>& reached, const MapGrid& grid) {
    if (landmark.reach == Landmark::Reach::NONE) return true;
    if (landmark.reach == Landmark::Reach::ON) return reached.contains(landmark.tile);
    return std::ranges::any_of(game::Direction::ALL, [&](int side) {
        const PointInt beside = game::Direction::applyDirectionToPoint(landmark.tile, side);
        return reached.contains(beside) && grid.roomOf(beside) == grid.roomOf(landmark.tile);
    });
}

/// The tiles whose step takes the party off the floor or out of its room: stairs, a way down, a doorway.
std::set<PointInt> stepsThatLeave(const CompiledMap& map) {
    namespace cmd = game::cmd;
    const auto leaves = [](const game::CommandPtr& command) {
        return command->is<cmd::NextFloor>() || command->is<cmd::PrevFloor>() || command->is<cmd::StageClear>() ||
               command->is<cmd::Warp>();
    };
    std::set<PointInt> tiles;
    for (const game::EventPtr& event : map.event->events) {
        if (event->isConflictBoot() && std::ranges::any_of(event->script, leaves)) tiles.insert({event->x, event->y});
    }
    return tiles;
}

/// The side of `from` on which `to` lies, as the walk reads it.
int sideTowards(PointInt to, PointInt from) {
    namespace Direction = game::Direction;
    if (to.x != from.x) return to.x > from.x ? Direction::RIGHT : Direction::LEFT;
    return to.y > from.y ? Direction::DOWN : Direction::UP;
}

constexpr std::array SIDE_NAMES = {"left", "up", "right", "down"};

/// Rows know their place as "content/FILE:LINE".
Place placeOfRow(const game::TsvFile::Row& row) {
    const std::size_t begin = row.place.find('/') + 1;
    const std::size_t colon = row.place.rfind(':');
    return {row.place.substr(begin, colon - begin), std::stoi(row.place.substr(colon + 1))};
}

}  // namespace

void Campaign::check() const {
    Faults faults;
    for (const auto& [file, map] : _maps) {
        for (const MapLink& link : map.links) {
            const CompiledMap* target = find(link.file);
            if (!target) {
                faults.add(link.place, "there is no map {}", stemOf(link.file));
            } else if (!target->isCutScene && !target->grid.isWalkable(link.tile)) {
                faults.add(link.place, "nobody can stand on {}", target->grid.nameOfTile(link.tile));
            }
        }
        if (!map.isCutScene) checkArrivals(map, faults);
    }
    checkStages(faults);
    checkStoryMaps(faults);
    checkNamedMaps(faults);
    checkStoryHooks(faults);
    checkWeather(faults);
    faults.raise();
}

void Campaign::checkArrivals(const CompiledMap& map, Faults& faults) const {
    std::vector<PointInt> arrivals;
    for (const auto& [file, other] : _maps) {
        for (const MapLink& link : other.links) {
            if (link.file == map.file()) arrivals.push_back(link.tile);
        }
    }
    const std::set<PointInt> reached = reachableTiles(map, arrivals);
    for (const Landmark& landmark : map.landmarks) {
        if (!isWithinReach(landmark, reached, map.grid)) {
            faults.add(landmark.place, "the party cannot get to {}", map.grid.nameOfTile(landmark.tile));
        }
    }
    arrivals.push_back(map.start());
    const std::set<PointInt> reachedFromStart = reachableTiles(map, arrivals);
    checkDoors(map, reachedFromStart, faults);
    checkWalks(map, arrivals, faults);
    for (const auto& [room, side, barrier] : barredWays(map, arrivals)) {
        faults.add({map.path},
                   "the {} arrow of {} is drawn open while the figure on {} bars its way: open it when "
                   "a flag is set",
                   SIDE_NAMES[side], MapGrid::nameOfRoom(room), map.grid.nameOfTile(barrier));
    }
}

void Campaign::checkWalks(const CompiledMap& map, const std::vector<PointInt>& arrivals, Faults& faults) {
    // A tap on a figure walks the party to its side as the game finds the way, and an arrow to its exit, over any step
    // that lies on the way. They start wherever the party can stand without having taken such a step.
    const std::set<PointInt> leaving = stepsThatLeave(map);
    if (leaving.empty()) return;
    const std::set<PointInt> reached = reachableTiles(map, arrivals, leaving);
    std::set<PointInt> obstacles;
    for (const Landmark& landmark : map.landmarks) {
        if (landmark.isObstacle) obstacles.insert(landmark.tile);
    }
    // The first tile from which the walk there steps on the way, and that step.
    const auto crossing = [&](PointInt goal, bool isFigure) -> std::optional<std::pair<PointInt, PointInt>> {
        const PointInt room = map.grid.roomOf(goal);
        const auto isOpen = [&](PointInt to, std::optional<PointInt> from) {
            if (!map.grid.isDrawn(to) || map.grid.roomOf(to) != room || obstacles.contains(to)) return false;
            if (isFigure && to == goal) return false;
            const game::Passage passage = map.grid.passageAt(to);
            return from ? passage.isAvailable(sideTowards(to, *from)) : passage != game::Passage::IMPASSABLE;
        };
        for (const PointInt start : reached) {
            if (map.grid.roomOf(start) != room || leaving.contains(start)) continue;
            const std::vector<PointInt> path = game::PathFinder::go(start, goal, isOpen, isFigure);
            const auto crossed = std::ranges::find_if(path, [&](PointInt tile) { return leaving.contains(tile); });
            if (crossed != path.end()) return std::pair{start, *crossed};
        }
        return std::nullopt;
    };
    for (const Landmark& target : map.landmarks) {
        if (!target.isBarrier || target.reach != Landmark::Reach::BESIDE) continue;
        if (const auto crossed = crossing(target.tile, true)) {
            faults.add(target.place, "a tap on {} walks from {} onto the step on {}: set them apart",
                       map.grid.nameOfTile(target.tile), map.grid.nameOfTile(crossed->first),
                       map.grid.nameOfTile(crossed->second));
        }
    }
    for (const game::RoomPtr& room : map.event->rooms) {
        for (const int side : game::Direction::ALL) {
            const std::optional<PointInt> exit = room->getExit(side, game::Direction::NONE);
            if (!exit || leaving.contains(*exit)) continue;
            if (const auto crossed = crossing(*exit, false)) {
                faults.add({map.path}, "the {} arrow of {} walks from {} onto the step on {}: set them apart",
                           SIDE_NAMES[side], MapGrid::nameOfRoom({room->x, room->y}),
                           map.grid.nameOfTile(crossed->first), map.grid.nameOfTile(crossed->second));
            }
        }
    }
}

void Campaign::checkDoors(const CompiledMap& map, const std::set<PointInt>& reached, Faults& faults) {
    // A tap on a way in finds whoever stands on it, or in front of it and is drawn up over it. Or the party walks onto
    // it, and a step there or the room's arrow leads on.
    std::set<PointInt> answered;
    for (const game::EventPtr& event : map.event->events) {
        if (event->script.empty() || !(event->isTalkBoot() || event->isConflictBoot())) continue;
        answered.insert({event->x, event->y});
        if (event->isTalkBoot()) answered.insert({event->x, event->y - 1});
    }
    for (const game::RoomPtr& room : map.event->rooms) {
        for (const int side : game::Direction::ALL) {
            if (const std::optional<PointInt> exit = room->getExit(side, game::Direction::NONE)) answered.insert(*exit);
        }
    }
    for (const Doorway& door : doorwaysOf(map.grid)) {
        // One that the party can never come to, such as a cave on an island past the reefs, needs no answer.
        const auto isNear = [&](PointInt tile) {
            return isWithinReach({.tile = tile, .reach = Landmark::Reach::BESIDE}, reached, map.grid) ||
                   reached.contains(tile);
        };
        if (std::ranges::none_of(door.tiles, isNear)) continue;
        if (std::ranges::none_of(door.tiles, [&](PointInt tile) { return answered.contains(tile); })) {
            faults.add({map.path}, "the {} on {} neither opens nor answers a tap: give it a talk", door.name,
                       map.grid.nameOfTile(door.tiles.front()));
        }
    }
}

void Campaign::checkStages(Faults& faults) const {
    constexpr std::array FACINGS = {"LEFT", "UP", "RIGHT", "DOWN"};
    const auto rows = readTableRows(_catalogue.sources(), "Stage", [](std::string_view) { return true; });
    std::map<int, Place> places;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const Place place = placeOfRow(*row);
        if (row->cells.contains("id")) {
            places[row->integer("id")] = place;
            if (!row->cells.contains("reward")) faults.add(place, "every stage has a clear bonus");
        }
        const CompiledMap* map = find(row->text("event"));
        if (!map) {
            faults.add(place, "no map makes {}", row->text("event"));
            continue;
        }
        const char* facing = FACINGS[map->event->info.startDirection];
        if (PointInt{row->integer("x"), row->integer("y")} != map->start() || row->text("direction") != facing) {
            faults.add(place, "the map starts at x {}, y {}, direction {}", map->start().x, map->start().y, facing);
        }
        const bool isLastFloor = row + 1 == rows.end() || (row + 1)->cells.contains("id");
        if (isLastFloor && map->nextFloor) faults.add(*map->nextFloor, "this is the stage's last floor");
    }

    int levelSoFar = 0;
    for (const game::SpotPtr& spot : _world.event->spots) {
        const game::Stage* stage = spot->stage();
        if (!stage) continue;
        if (stage->aimLevel < levelSoFar)
            faults.add(places[stage->id], "an earlier stage aims at level {}", levelSoFar);
        levelSoFar = stage->aimLevel;
    }
}

void Campaign::checkStoryMaps(Faults& faults) const {
    for (const auto& [name, start, flag] : STORY_MAPS) {
        const CompiledMap* map = find(std::string(name) + ".event");
        if (!map) {
            faults.add({"content/maps"}, "the game cannot go on without a map {}", name);
            continue;
        }
        if (map->start() != start) faults.add({map->path}, "the game starts it at {}", map->grid.nameOfTile(start));
        const auto setsFlag = [&](const std::string& file) { return find(file)->flagsSet.contains(flag); };
        if (flag != 0 && std::ranges::none_of(withLinked({map->file()}), setsFlag)) {
            faults.add({map->path}, "it repeats for ever unless it sets flag {}", flag);
        }
    }
}

void Campaign::checkNamedMaps(Faults& faults) const {
    for (const auto& [name, fixedTiles] : NAMED_MAPS) {
        const CompiledMap* map = find(std::string(name) + ".event");
        if (!map) {
            faults.add({"content/maps"}, "the game loads a map {}, and none makes it", name);
            continue;
        }
        const PointInt size = map->grid.cornerOf(map->grid.roomCount());
        for (const PointInt tile : fixedTiles) {
            if (tile.x >= size.x || tile.y >= size.y)
                faults.add({map->path}, "the game points at tile {}, {}, outside the map", tile.x, tile.y);
        }
    }
}

void Campaign::checkWeather(Faults& faults) const {
    // A stage's fog name gives weather to its floors and to all that they lead to.
    std::set<std::string> weathered;
    for (const char* name : WEATHER_MAPS) weathered.insert(std::string(name) + ".event");
    for (const game::Stage* stage : game::$master().getAllStage()) {
        if (stage->fog.empty()) continue;
        std::vector<std::string> floors;
        for (int floor = 0; floor < stage->totalFloor(); ++floor)
            floors.push_back(stage->getMapInitialData(floor)->event);
        weathered.merge(withLinked(floors));
    }
    for (const std::string& file : weathered) {
        const CompiledMap* map = find(file);
        if (!map) continue;
        for (const PointInt room : map->grid.rooms()) {
            const std::string name = MapGrid::nameOfRoom(room);
            const auto isSunlit = [&](const auto& sunlit) {
                return map->file() == sunlit.first + std::string(".event") && name == sunlit.second;
            };
            if (map->grid.isIndoors(room) && std::ranges::none_of(SUNLIT_ROOMS, isSunlit)) {
                faults.add({map->path}, "weather falls on this map, and {} lies indoors: give it a map of its own",
                           name);
            }
        }
    }
}

void Campaign::checkStoryHooks(Faults& faults) const {
    std::set<std::string, std::less<>> called;
    const auto note = [&](const game::Script& script) {
        for (const game::CommandPtr& command : script) {
            if (const auto* hook = command->as<game::cmd::Generic>()) called.insert(hook->id);
        }
    };
    for (const CompiledMap* map : allMaps()) {
        note(map->event->startupScript);
        for (const game::EventPtr& event : map->event->events) note(event->script);
    }
    for (const std::string_view hook : storyHooksNotCalled(called)) {
        faults.add({"content/maps"}, "no script calls the story hook {}", hook);
    }
}

}  // namespace bake
