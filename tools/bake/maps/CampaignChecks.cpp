#include "bake/maps/Campaign.h"
#include "bake/maps/Hooks.h"
#include "bake/maps/RoomWays.h"
#include "game/model/event/Command.h"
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

bool isWithinReach(const Landmark& landmark, const std::set<PointInt>& reached, const MapGrid& grid) {
    if (landmark.reach == Landmark::Reach::NONE) return true;
    if (landmark.reach == Landmark::Reach::ON) return reached.contains(landmark.tile);
    return std::ranges::any_of(game::Direction::ALL, [&](int side) {
        const PointInt beside = game::Direction::applyDirectionToPoint(landmark.tile, side);
        return reached.contains(beside) && grid.roomOf(beside) == grid.roomOf(landmark.tile);
    });
}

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
        if (!map.isCutScene) {
            checkArrivals(map, faults);
            checkDoors(map, faults);
        }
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
}

void Campaign::checkDoors(const CompiledMap& map, Faults& faults) {
    constexpr std::string_view DOOR = "house_door";
    // Whoever stands in front of a door answers for it: a tap on the door finds the figure, who is drawn up over it.
    std::set<PointInt> answered;
    for (const game::EventPtr& event : map.event->events) {
        answered.insert({event->x, event->y});
        if (event->isTalkBoot()) answered.insert({event->x, event->y - 1});
    }
    for (const PointInt room : map.grid.rooms()) {
        const PointInt corner = map.grid.cornerOf(room);
        for (int y = corner.y; y < corner.y + map.grid.roomSize().y; ++y) {
            for (int x = corner.x; x < corner.x + map.grid.roomSize().x; ++x) {
                if (!map.grid.isDrawn({x, y}) || answered.contains({x, y})) continue;
                const Terrain& terrain = map.grid.layout().terrainAt(x, y);
                if (std::ranges::find(terrain.drawings, DOOR) == terrain.drawings.end()) continue;
                faults.add({map.path}, "the door on {} neither opens nor answers a tap: give it a talk",
                           map.grid.nameOfTile({x, y}));
            }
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
