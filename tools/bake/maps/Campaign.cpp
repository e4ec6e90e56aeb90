/*
 * Compiles the world map and the field maps, then works out what depends on several of them. The
 * constructor stores the field maps by file name before completeSpots looks them up to fill in the
 * world's spots. Both completeSpots and eventIndex follow links through withLinked, so flags,
 * related maps and enemies are gathered from everything a place leads to, not from one file.
 */
#include "bake/maps/Campaign.h"

#include "bake/maps/MapCompiler.h"
#include "game/model/stage/Stage.h"
#include "game/model/world/SpotRoute.h"
#include "game/service/MasterService.h"

#include <algorithm>

namespace bake {
namespace {

std::vector<std::string> floorsOf(const game::Stage& stage) {
    std::vector<std::string> files;
    for (int floor = 0; floor < stage.totalFloor(); ++floor) files.push_back(stage.getMapInitialData(floor)->event);
    return files;
}

/// None for a stage that has no row.
std::vector<std::string> filesOf(const game::Spot& spot) {
    if (spot.isTown()) return {spot.town->event};
    return spot.stage() ? floorsOf(*spot.stage()) : std::vector<std::string>();
}

Json toIndexEntry(const game::TreasureContent& content) {
    // An entry holds the item if there is one, otherwise the amount.
    return Json::array({content.treasureType, content.item.empty() ? Json(content.amount) : Json(content.item)});
}

}  // namespace

Campaign::Campaign(Catalogue& catalogue) : _catalogue(catalogue), _world(compileWorldMap(catalogue)) {
    for (const std::string& path : fieldMapPaths(catalogue.sources())) {
        CompiledMap map = compileFieldMap(catalogue, path);
        // Copied out first, because the map is moved away in the call that uses the name as its
        // key.
        const std::string file = map.file();
        if (!_maps.try_emplace(file, std::move(map)).second) throw ContentError({path}, "another map has this name");
    }
    completeSpots();
}

const CompiledMap* Campaign::find(const std::string& file) const {
    const auto found = _maps.find(file);
    return found == _maps.end() ? nullptr : &found->second;
}

std::vector<const CompiledMap*> Campaign::allMaps() const {
    std::vector<const CompiledMap*> maps = {&_world};
    for (const auto& [file, map] : _maps) maps.push_back(&map);
    return maps;
}

// Works through a list of files still to visit. A map already found is not followed again, so maps
// that link to each other do not loop for ever. Names that no map makes are dropped, which is why
// callers may use find() on the results without a null check.
std::set<std::string> Campaign::withLinked(std::vector<std::string> files) const {
    std::set<std::string> found;
    while (!files.empty()) {
        const CompiledMap* map = find(files.back());
        files.pop_back();
        if (!map || !found.insert(map->file()).second) continue;
        for (const MapLink& link : map->links) files.push_back(link.file);
    }
    return found;
}

void Campaign::completeSpots() {
    for (const game::SpotPtr& spot : _world.event->spots) {
        std::set<int> flags;
        for (const std::string& file : withLinked(filesOf(*spot))) {
            flags.insert(find(file)->companionFlags.begin(), find(file)->companionFlags.end());
        }
        // The set has removed duplicates and sorted the flags, so the result does not depend on
        // the order of the maps.
        spot->pirukeExpFlagIds.assign(flags.begin(), flags.end());
        if (const CompiledMap* town = spot->isTown() ? find(spot->town->event) : nullptr) {
            spot->town->warpX = town->start().x;
            spot->town->warpY = town->start().y;
            spot->town->direction = town->event->info.startDirection;
        }
    }
    // A spot is missing only if none of its files has a map: a stage with one compiled floor out
    // of three keeps its routes. The spots themselves stay in the list.
    const auto isMissing = [this](const game::SpotPtr& spot) { return withLinked(filesOf(*spot)).empty(); };
    std::erase_if(_world.event->routes,
                  [&](const auto& route) { return std::ranges::any_of(route->spots, isMissing); });
}

Json Campaign::eventIndex() const {
    Json treasures = Json::object();
    for (const auto& [file, map] : _maps) {
        Json& entry = treasures[file];
        std::set<std::string> linked = withLinked({file});
        // The search counts the map it starts from, which is not its own relative.
        linked.erase(file);
        entry["rel"] = linked;
        for (const auto& [id, content] : map.treasures.treasures) entry[std::to_string(id)] = toIndexEntry(content);
        // Gifts share the entry with the treasures, under negative keys: flag 0 becomes "-1" and
        // flag 27 becomes "-28". Several gifts of one flag are appended under the same key.
        for (const auto& [flag, gifts] : map.treasures.flagGifts) {
            for (const game::TreasureContent& gift : gifts)
                entry[std::to_string(-1 - flag)].push_back(toIndexEntry(gift));
        }
    }

    // The game finds a stage by its first floor, so that floor stands for all of them.
    std::map<std::string, std::set<std::string>> habitats;
    for (const game::Stage* stage : game::$master().getAllStage()) {
        for (const std::string& file : withLinked(floorsOf(*stage))) {
            // An enemy met in several stages collects the first floor of each, and the set keeps a
            // floor once however many linked maps hold that enemy.
            for (const int enemy : find(file)->enemies) {
                habitats[std::to_string(enemy)].insert(stage->getMapInitialData()->event);
            }
        }
    }
    return Json::array({treasures, habitats});
}

}  // namespace bake
