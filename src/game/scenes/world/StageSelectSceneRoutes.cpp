/*
 * Brings the roads of the world map into line with the player's progress and makes use of the
 * result. openRoutes rebuilds the set of walkable tiles, reveals newly opened routes tile by tile
 * and returns them, and walkAlongNewRoute takes that list to send the party on. wireRoomExits
 * works apart from this, linking neighbouring rooms wherever a route crosses their border.
 */
#include "game/model/world/WorldProgress.h"
#include "game/scenes/world/StageSelectScene.h"
#include "game/tmx/TmxMap.h"
#include "orvel/async/Futures.h"

namespace game {

namespace {

TmxLayer& routeLayerOf(const Map& map) {
    return *map.tmxMap()->getTileLayer(WorldProgress::ROUTE_LAYER);
}

}  // namespace

auto StageSelectScene::openRoutes(double secondsPerTile) -> Future<std::vector<RoutePtr>> {
    TmxLayer& routeLayer = routeLayerOf(*map);
    std::set<PointInt>& passages = _controller->passages;
    // Rebuilt from nothing on each call: the spots first, then the tiles of open routes, while
    // those of closed routes are taken out.
    passages.clear();
    for (const SpotPtr& spot : mapEvent->spots) passages.insert({spot->x, spot->y});

    std::vector<RoutePtr> newRoutes;
    std::vector<Future<>> openings;
    const auto onOpen = [&](const RoutePtr& route) {
        const std::vector<PointInt>& tiles = route->routePoints;
        passages.insert(tiles.begin(), tiles.end());
        // The first tile stands for the whole route: revealRoute opens it at once, so a route
        // counts as new a single time. A route without tiles is never new.
        if (!tiles.empty() && !WorldProgress::isTileOpen(routeLayer, tiles.front())) {
            newRoutes.push_back(route);
            openings.push_back(revealRoute(route, secondsPerTile));
        } else {
            // The player may have left the map while it was half revealed.
            for (const PointInt tile : tiles) WorldProgress::setTileOpen(routeLayer, tile, true);
        }
    };
    const auto onClosed = [&](const RoutePtr& route) {
        for (const PointInt tile : route->routePoints) passages.erase(tile);
    };
    WorldProgress::apply(*mapEvent, routeLayer, onOpen, onClosed);
    _worldMap->refreshSpots();
    map->updateLayers();

    // The reveals already run side by side, so the wait is about as long as the longest route, not
    // the sum of all.
    for (const Future<>& opening : openings) co_await opening;
    co_await Futures::later();
    co_return newRoutes;
}

// The route is taken by value, so that it stays alive across the pauses.
Future<> StageSelectScene::revealRoute(RoutePtr route, double secondsPerTile) {
    for (const PointInt& tile : route->routePoints) {
        WorldProgress::setTileOpen(routeLayerOf(*map), tile, true);
        map->updateLayers();
        // No pause follows the last tile: three tiles at 0.1 seconds take 0.2.
        if (&tile != &route->routePoints.back()) co_await Futures::delayed(secondsPerTile);
    }
}

/// Wherever a route crosses from one area into the next, whether or not it is open.
void StageSelectScene::wireRoomExits() {
    for (const RoutePtr& route : mapEvent->routes) {
        const std::vector<PointInt>& tiles = route->routePoints;
        for (std::size_t index = 1; index < tiles.size(); ++index) {
            const RoomPtr from = mapEvent->getRoomByPoint(tiles[index - 1].x, tiles[index - 1].y);
            const RoomPtr to = mapEvent->getRoomByPoint(tiles[index].x, tiles[index].y);
            if (!from || !to || from == to) continue;
            // Relies on the route points running from spots[0] to spots[1]: the way onward leads
            // to spots[1], the way back to spots[0]. Both rooms share the x of the first tile past
            // the border.
            const int onward = from->y < to->y ? Direction::DOWN : Direction::UP;
            RoomRoute& out = *from->getRoute(onward);
            RoomRoute& back = *to->getRoute(Direction::reverse(onward));
            out.exit = back.exit = tiles[index].x;
            out.targetSpot = route->spots[1];
            back.targetSpot = route->spots[0];
        }
    }
}

/// Unless there is a choice of ways.
void StageSelectScene::walkAlongNewRoute(const std::vector<RoutePtr>& newRoutes) {
    const SpotPtr here = mapEvent->getSpotByPoint(mapController->player()->posX, mapController->player()->posY);
    std::vector<SpotPtr> goals;
    for (const RoutePtr& route : newRoutes)
        if (std::ranges::count(route->spots, here) > 0) goals.push_back(route->spots[route->spots[0] == here ? 1 : 0]);
    // With no new route from here, or with two or more, the party stays where it is.
    if (goals.size() != 1) return;

    // A spot of another area is reached by the arrow.
    if (mapEvent->getRoomByPoint(goals[0]->x, goals[0]->y) == eventController->curRoom)
        mapController->moveToSpot(goals[0]);
}

}  // namespace game
