/*
 * Searches outwards from the start, expanding the open tile with the lowest estimate to the goal.
 * The distance already walked is not counted, which is why the path need not be the shortest. The
 * map cameFrom is both the set of tiles seen and the trail that is followed back from the end.
 */
#include "game/model/event/PathFinder.h"

#include <cstdlib>
#include <map>

#include "game/model/event/Direction.h"

namespace game {
namespace {

constexpr int ROW_WEIGHT = 10;
// Tiles estimated to be this far away are not searched.
constexpr int ESTIMATE_LIMIT = 99'990;

int estimateBetween(PointInt tile, PointInt goal) {
    // Three columns and two rows away gives 3 + 10 * 2 = 23.
    return std::abs(tile.x - goal.x) + ROW_WEIGHT * std::abs(tile.y - goal.y);
}

bool areNeighbours(PointInt a, PointInt b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

std::vector<PointInt> PathFinder::go(PointInt start, PointInt goal, const PassageTest& passage, bool nearGoal) {
    std::map<PointInt, PointInt> cameFrom{{start, start}};
    std::multimap<int, PointInt> open{{0, start}};  // by estimate; equal ones in the order of their discovery

    while (!open.empty() && open.begin()->first < ESTIMATE_LIMIT) {
        const PointInt tile = open.extract(open.begin()).mapped();
        const bool besideGoal = nearGoal && areNeighbours(tile, goal);
        if (tile == goal || besideGoal) {
            std::vector<PointInt> path;
            if (besideGoal && passage(goal, std::nullopt)) path.push_back(goal);
            // Adds nothing when the search ends on the start itself.
            for (PointInt step = tile; step != start; step = cameFrom.at(step)) path.push_back(step);
            return path;
        }
        for (const int direction : {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
            const PointInt next = Direction::applyDirectionToPoint(tile, direction);
            // A refused tile is not recorded, so it can still be entered later from another side.
            if (cameFrom.contains(next) || !passage(next, tile)) continue;
            cameFrom.emplace(next, tile);
            open.emplace(estimateBetween(next, goal), next);
        }
    }
    return {};
}

}  // namespace game
