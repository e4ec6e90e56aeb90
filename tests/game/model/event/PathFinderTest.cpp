/*
 * Checks the path search on small maps drawn as text. A path is listed from the goal back to the
 * first step and leaves out the start, so the expected lists read backwards. An empty list means
 * that there is no way or no need to move.
 */
#include "game/model/event/PathFinder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Tiles = std::vector<PointInt>;

/// "#" is a wall.
Tiles walk(const std::vector<std::string>& ground, PointInt start, PointInt goal, bool nearGoal = false) {
    const TileRect bounds{0, 0, static_cast<int>(ground[0].size()), static_cast<int>(ground.size())};
    // The bounds test must come first, since the search also asks about tiles outside the map.
    const auto isOpen = [&](PointInt tile, auto) { return bounds.contains(tile) && ground[tile.y][tile.x] != '#'; };
    return PathFinder::go(start, goal, isOpen, nearGoal);
}

TEST(PathFinder, HeadsForTheGoalsRowFirstAndGoesRoundWalls) {
    // Two shortest ways exist. Read from the end, the walker goes down column 0 to the goal's row
    // and then across.
    EXPECT_EQ(walk({"...", "...", "..."}, {0, 0}, {2, 2}), (Tiles{{2, 2}, {1, 2}, {0, 2}, {0, 1}}));
    EXPECT_EQ(walk({".#.", "..."}, {0, 0}, {2, 0}), (Tiles{{2, 0}, {2, 1}, {1, 1}, {0, 1}}));
    EXPECT_EQ(walk({".#.", ".#."}, {0, 0}, {2, 0}), Tiles{});
    EXPECT_EQ(walk({".."}, {0, 0}, {0, 0}), Tiles{});
}

TEST(PathFinder, StopsBesideAGoalThatCannotBeStoodOnOnlyWhenAsked) {
    EXPECT_EQ(walk({"...#"}, {0, 0}, {3, 0}), Tiles{});
    // The goal is a wall, so the path ends on the tile before it. In the next case the walker
    // already stands there and gets an empty path.
    EXPECT_EQ(walk({"...#"}, {0, 0}, {3, 0}, true), (Tiles{{2, 0}, {1, 0}}));
    EXPECT_EQ(walk({".#"}, {0, 0}, {1, 0}, true), Tiles{});
    EXPECT_EQ(walk({".."}, {0, 0}, {1, 0}, true), (Tiles{{1, 0}}));
}

TEST(PathFinder, ATileRefusedFromOneSideCanBeEnteredFromAnother) {
    const PointInt goal{1, 0};
    const auto onlyFromBelow = [&](PointInt tile, std::optional<PointInt> from) {
        // The direct step from (0, 0) is refused, but that must not close the tile for good: the
        // way round enters it from (1, 1).
        return TileRect{0, 0, 2, 2}.contains(tile) && (tile != goal || from == PointInt{1, 1});
    };
    EXPECT_EQ(PathFinder::go({0, 0}, goal, onlyFromBelow), (Tiles{goal, {1, 1}, {0, 1}}));
}

}  // namespace
}  // namespace game
