#pragma once

#include <string>
#include <string_view>

#include "game/model/Prelude.h"
#include "game/model/world/Spot.h"
#include "orvel/async/Future.h"

namespace game {

/// The world map as loaded at boot, so that its spots can be found without showing it.
class StageSelectMapHolder {
public:
    static constexpr const char* WORLD_MAP_FILE = "stage_select_test3.stage";

    StageSelectMapHolder() = delete;

    /// Loads the map through the event loader's cache and applies the player's progress to it.
    static Future<bool> load(std::string eventFile = WORLD_MAP_FILE);
    static Future<bool> reload(std::string eventFile = WORLD_MAP_FILE);

    /// Null for a place that is not on the map, and before the load.
    static SpotPtr getSpotByTownName(std::string_view townName);
    static SpotPtr getSpotByStageId(int stageId);
};

}  // namespace game
