#pragma once

#include <string>
#include <vector>

#include "drive/Prelude.h"
#include "game/model/event/Direction.h"

namespace game {
class MapEventScene;
struct Event;
}  // namespace game

namespace drive {

/// Something on a field map that the party can walk to, and the first gesture on the way.
struct Lead {
    /// A spring heals the party.
    enum class Kind { SPRING, SIGHT, PASSAGE, GOAL, WAY_BACK };

    Kind kind = Kind::SIGHT;
    /// The same whenever it is found again.
    std::string name;
    /// NONE when the gesture is a tap on `tile`.
    int arrow = Direction::NONE;
    PointInt tile;
    /// The gesture gets there.
    bool isAtHand = false;
    /// The figure that it leads to, if any.
    const game::Event* event = nullptr;
};

struct Survey {
    /// The name of the lead that the party's own part of its room is.
    std::string here;
    /// The nearest first.
    std::vector<Lead> leads;
};

Survey surveyMap(const MapEventScene& map);

}  // namespace drive
