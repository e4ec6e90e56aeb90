#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/model/event/PointInt.h"

namespace game {

/// Finds a way to walk, not always the shortest: it heads for the goal's row first, and then along it.
class PathFinder {
public:
    /// Whether a step onto `tile` is allowed; without `from`, whether anyone could stand there. It has to refuse
    /// the tiles outside the map, or the search for a walled-off goal has no bound.
    using PassageTest = std::function<bool(PointInt tile, std::optional<PointInt> from)>;

    PathFinder() = delete;

    /// The tiles from the goal back to the first step, without the start; empty when there is nothing to walk.
    /// With `nearGoal`, a goal that cannot be stood on is reached by standing next to it.
    static std::vector<PointInt> go(PointInt start, PointInt goal, const PassageTest& passage, bool nearGoal = false);
};

}  // namespace game
