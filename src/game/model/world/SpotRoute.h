#pragma once

#include <array>
#include <vector>

#include "game/model/event/PointInt.h"
#include "game/model/world/Spot.h"

namespace game {

/// A road between two spots.
struct SpotRoute {
    std::array<SpotPtr, 2> spots;
    std::vector<PointInt> routePoints;  ///< from the first spot towards the second
    int gflag = 0;                      ///< it opens only while this global flag is on; flag 0 always is
    JSON_FIELDS(spots, routePoints, gflag)
};

}  // namespace game
