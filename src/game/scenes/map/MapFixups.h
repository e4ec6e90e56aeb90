#pragma once

#include "game/model/event/PointInt.h"

namespace game {

class MapEventScene;

/// What the story needs done on a few maps as the party arrives or leaves, beyond what their scripts can say.
struct MapFixups {
    MapFixups() = delete;

    static void atStart(MapEventScene& scene, PointInt leaderTile);
    static void atEnd(MapEventScene& scene, PointInt leaderTile);
};

}  // namespace game
