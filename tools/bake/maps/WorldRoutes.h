#pragma once

#include "bake/maps/Arguments.h"
#include "bake/maps/MapScope.h"
#include "game/model/world/Spot.h"

namespace bake {

/// Reads the spots of the world map, and traces its routes along the roads of the grid.
class WorldRoutes {
public:
    explicit WorldRoutes(MapScope& scope) : _scope(scope) {}

    /// A `stage` or a `town` statement.
    void addSpot(Arguments& arguments);
    /// All spots have to be known by then, since no route runs through one.
    void addRoutes(Arguments& arguments);

private:
    game::SpotPtr spotNamed(const std::string& name, const Place& place) const;
    std::vector<PointInt> trace(const game::Spot& from, const game::Spot& to, const Place& place) const;

    MapScope& _scope;
    std::map<std::string, game::SpotPtr> _spots;
    std::set<game::SpotPtr> _arrivedAt;
};

}  // namespace bake
