/*
 * Places the spots of the world map and joins them by routes that follow the roads of its grid.
 * Each spot is kept by name, so that route statements can refer to it, and is also handed to the
 * map's event, which the tracing asks where spots lie. A route statement is a chain of names, and
 * each neighbouring pair becomes one route with its own tiles.
 */
#include "bake/maps/WorldRoutes.h"

#include "game/model/world/SpotRoute.h"

#include <algorithm>
#include <deque>

namespace bake {
namespace {

/// The rows of an area that the shortest screen shows, and that count as that area.
constexpr int FIRST_SPOT_ROW = 3;
constexpr int LAST_SPOT_ROW = 17;

}  // namespace

void WorldRoutes::addSpot(Arguments& arguments) {
    const SourceLine& line = arguments.statement().line;
    const std::string name = arguments.next("a stage or a map");
    const PointInt tile = _scope.tile(arguments.next("a place"), line);
    // The row is counted within its own area, so the same bounds serve for every area further down
    // the map.
    const int row = tile.y % game::Room::WORLD_HEIGHT;
    if (!_scope.map.grid.isRoute(tile) || row < FIRST_SPOT_ROW || row > LAST_SPOT_ROW) {
        throw ContentError(line.place, "a spot lies on a road, in rows {} to {}", FIRST_SPOT_ROW, LAST_SPOT_ROW);
    }

    const auto spot = std::make_shared<game::Spot>();
    spot->x = tile.x;
    spot->y = tile.y;
    // Only the spot on the map's start is open from the beginning.
    spot->state = tile == _scope.map.start() ? game::Spot::STATE_NOT_CLEAR : game::Spot::STATE_LOCKED;
    if (arguments.statement().keyword() == "town") {
        spot->type = game::Spot::TYPE_TOWN;
        spot->town = {.event = name + ".event", .name = arguments.next("a name")};
    } else {
        // The name of a stage has to be a number, since it doubles as the id.
        spot->stageId = line.integer(name);
    }
    // Comes before the spot reaches the event and the landmarks, so a second spot of the same name
    // is never added there.
    if (!_spots.try_emplace(name, spot).second) throw ContentError(line.place, "{} has a spot already", name);
    _scope.map.event->spots.push_back(spot);
    _scope.map.landmarks.push_back({name, tile, line.place});
}

// A chain "A B C" gives the routes A to B and B to C, both under the same flag. A flag of 0 stands
// for none.
void WorldRoutes::addRoutes(Arguments& arguments) {
    int flag = 0;
    for (const std::string& name : arguments.takeAfter("when")) {
        if (flag != 0) throw ContentError(arguments.place(), "a route waits for one flag at most");
        flag = _scope.catalogue.globalFlag(name, arguments.statement().line);
    }
    game::SpotPtr from = spotNamed(arguments.next("spots"), arguments.place());
    do {
        const game::SpotPtr to = spotNamed(arguments.next("a second spot"), arguments.place());
        // Arrivals are remembered across statements, so the route into a town may stand in an
        // earlier one.
        if (from->isTown() && !_arrivedAt.contains(from)) {
            throw ContentError(arguments.place(), "the route into {} has to come first", from->town->name);
        }
        _scope.map.event->routes.push_back(
            std::make_shared<game::SpotRoute>(game::SpotRoute{{from, to}, trace(*from, *to, arguments.place()), flag}));
        // Moves the chain on and records the arrival in one step.
        _arrivedAt.insert(from = to);
    } while (!arguments.atEnd());
}

game::SpotPtr WorldRoutes::spotNamed(const std::string& name, const Place& place) const {
    const auto found = _spots.find(name);
    if (found == _spots.end()) throw ContentError(place, "there is no spot {}", name);
    return found->second;
}

/// The tiles between the two, without their own.
std::vector<PointInt> WorldRoutes::trace(const game::Spot& from, const game::Spot& to, const Place& place) const {
    const PointInt start{from.x, from.y};
    const PointInt goal{to.x, to.y};
    // A breadth-first search from the goal: each tile reached notes its neighbour one step nearer
    // the goal. The first note wins and is the shortest way, and it can be followed forwards from
    // the start.
    std::map<PointInt, PointInt> towardsGoal;
    for (std::deque<PointInt> open = {goal}; !open.empty(); open.pop_front()) {
        for (const int direction : game::Direction::ALL) {
            const PointInt next = game::Direction::applyDirectionToPoint(open.front(), direction);
            if (!_scope.map.grid.isRoute(next) || !towardsGoal.try_emplace(next, open.front()).second) continue;
            // A tile with a spot gets its note but is not searched further, so a route can end at
            // a spot but not run through it.
            if (!_scope.map.event->getSpotByPoint(next.x, next.y)) open.push_back(next);
        }
    }
    // Neighbouring spots are refused too, as there would be no tile between them. The test with
    // contains comes first, because the brackets would insert a missing tile.
    if (!towardsGoal.contains(start) || towardsGoal[start] == goal) {
        throw ContentError(place, "no road of its own leads from {} to {}", _scope.map.grid.nameOfTile(start),
                           _scope.map.grid.nameOfTile(goal));
    }
    std::vector<PointInt> points;
    for (PointInt tile = towardsGoal[start]; tile != goal; tile = towardsGoal[tile]) points.push_back(tile);
    return points;
}

}  // namespace bake
