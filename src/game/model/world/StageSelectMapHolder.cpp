#include "game/model/world/StageSelectMapHolder.h"

#include "game/model/event/MapEventUtil.h"
#include "game/model/util/Lists.h"
#include "game/model/util/Path.h"
#include "game/model/world/WorldProgress.h"
#include "game/tmx/TmxMap.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

struct WorldSpotIndex {
    std::map<int, SpotPtr> byStageId;
    std::map<std::string, SpotPtr, std::less<>> byTownName;
};

WorldSpotIndex indexSpots(const MapEvent& world) {
    WorldSpotIndex index;
    for (const SpotPtr& spot : world.spots) {
        if (!spot->isTown()) {
            index.byStageId[spot->stageId] = spot;
        } else if (spot->town) {
            index.byTownName[spot->town->name] = spot;
        }
    }
    return index;
}

}  // namespace

Future<bool> StageSelectMapHolder::load(std::string eventFile) {
    const MapEventPtr world = co_await MapEventUtil::loadEvent(eventFile);
    const auto tileMap = co_await MapEventUtil::loadTmx(world->info.layout, /*isStageSelectFile=*/true);
    const std::string eventPath = Path::getEventFilePath(eventFile);
    const std::string tmxPath = Path::getMapFilePath(world->info.layout);
    // Another place's map, whose routes the spots of the world would fall outside of; or another place's event file,
    // which leads to its own map. Either file may be the one that is not as it was made.
    const auto owner = tileMap->properties.find(TmxMap::EVENT_PROPERTY);
    if (owner == tileMap->properties.end() || owner->second != world->fileName)
        throw FormatError(fmt::format("{} leads to {}, which is the map of {}", eventPath, tmxPath,
                                      owner == tileMap->properties.end() ? "no event file" : owner->second));
    TmxLayer* routeLayer = tileMap->getTileLayer(WorldProgress::ROUTE_LAYER);
    if (!routeLayer) throw FormatError(tmxPath + ": the third layer has to hold the routes");

    try {
        WorldProgress::apply(*world, *routeLayer);
    } catch (const std::exception& error) {
        // The two files disagree, and either may be the one that is not as it was made.
        throw FormatError(fmt::format("{} and {}: {}", eventPath, tmxPath, error.what()));
    }
    single<WorldSpotIndex>() = indexSpots(*world);
    co_return true;
}

Future<bool> StageSelectMapHolder::reload(std::string eventFile) {
    MapEventUtil::clearCache();
    return load(std::move(eventFile));
}

SpotPtr StageSelectMapHolder::getSpotByTownName(std::string_view townName) {
    return valueOrDefault(single<WorldSpotIndex>().byTownName, townName);
}

SpotPtr StageSelectMapHolder::getSpotByStageId(int stageId) {
    return valueOrDefault(single<WorldSpotIndex>().byStageId, stageId);
}

}  // namespace game
