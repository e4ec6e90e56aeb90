/*
 * Turns the player's cleared stages and global flags into spot states and route tile looks. The
 * spots are set first, with all their tiles closed; then the routes open in file order, each one
 * reading the states that the earlier ones left behind. The tiles of open routes are left to the
 * handler.
 */
#include "game/model/world/WorldProgress.h"

#include "game/model/event/MapEvent.h"
#include "game/model/record/UserData.h"
#include "game/model/world/SpotRoute.h"
#include "game/tmx/TmxLayer.h"

namespace game {

namespace {

// In each row of the tile set, the last two tiles are the closed looks of the two before them.
constexpr int TILE_SET_COLUMNS = 19;
constexpr int FIRST_CLOSED_COLUMN = 17;
constexpr int CLOSED_LOOK_OFFSET = 2;

void setRouteTilesOpen(TmxLayer& routeLayer, const SpotRoute& route, bool open) {
    for (const PointInt tile : route.routePoints) WorldProgress::setTileOpen(routeLayer, tile, open);
}

}  // namespace

void WorldProgress::apply(MapEvent& world, TmxLayer& routeLayer, const RouteHandler& onOpen,
                          const RouteHandler& onClosed) {
    const UserData& record = UserData::current();
    for (const SpotPtr& spot : world.spots) {
        if (spot->isTown()) {
            // Towns start locked on each run, whatever an earlier run left, and only an open route
            // clears them.
            spot->state = Spot::STATE_LOCKED;
        } else if (record.isClearedStage(spot->stageId)) {
            spot->state = Spot::STATE_CLEARED;
        }
        setTileOpen(routeLayer, {spot->x, spot->y}, false);
    }

    // A town counts as cleared only for the routes after the one that reaches it.
    for (const auto& route : world.routes) {
        const bool isOpen = std::ranges::any_of(route->spots, &Spot::isCleared) && record.gflags.get(route->gflag);
        if (!isOpen) {
            setRouteTilesOpen(routeLayer, *route, false);
            if (onClosed) onClosed(route);
            continue;
        }
        // Unlike onClosed, this handler must not be empty, as calling an empty std::function
        // throws. It runs before the states of the route's two spots are updated.
        onOpen(route);
        for (const SpotPtr& spot : route->spots) {
            spot->state = spot->isTown() || spot->isCleared() ? Spot::STATE_CLEARED : Spot::STATE_NOT_CLEAR;
            setTileOpen(routeLayer, {spot->x, spot->y}, true);
        }
    }
}

void WorldProgress::apply(MapEvent& world, TmxLayer& routeLayer) {
    apply(world, routeLayer, [&](const auto& route) { setRouteTilesOpen(routeLayer, *route, true); });
}

bool WorldProgress::isTileOpen(const TmxLayer& routeLayer, PointInt tile) {
    return routeLayer.gidAt(tile.x, tile.y) % TILE_SET_COLUMNS < FIRST_CLOSED_COLUMN;
}

void WorldProgress::setTileOpen(TmxLayer& routeLayer, PointInt tile, bool open) {
    // The shift is relative, so it must not be applied twice: closing 15 gives 17, but closing
    // again would give 19, which counts as open because 19 % 19 is 0.
    if (isTileOpen(routeLayer, tile) == open) return;
    routeLayer.tileGIDs.at(tile.y).at(tile.x) += open ? -CLOSED_LOOK_OFFSET : CLOSED_LOOK_OFFSET;
}

}  // namespace game
