#pragma once

#include <functional>
#include <memory>

#include "game/model/Prelude.h"
#include "game/model/event/PointInt.h"

namespace game {

class MapEvent;
struct SpotRoute;
struct TmxLayer;

/// Shows the player's progress on the world map: the states of its spots and the looks of its route tiles.
class WorldProgress {
public:
    /// The position of the route layer in the tile map's `layers_ordered`.
    static constexpr int ROUTE_LAYER = 2;

    using RouteHandler = std::function<void(const std::shared_ptr<SpotRoute>&)>;

    WorldProgress() = delete;

    /// One pass over the spots, then one over the routes, in the order of the file. `onOpen` gets each open route and
    /// sees to its tiles, so that a scene can reveal them one by one; the tiles of the others are closed here.
    static void apply(MapEvent& world, TmxLayer& routeLayer, const RouteHandler& onOpen,
                      const RouteHandler& onClosed = {});
    /// With every open route shown at once.
    static void apply(MapEvent& world, TmxLayer& routeLayer);

    static bool isTileOpen(const TmxLayer& routeLayer, PointInt tile);
    static void setTileOpen(TmxLayer& routeLayer, PointInt tile, bool open);
};

}  // namespace game
