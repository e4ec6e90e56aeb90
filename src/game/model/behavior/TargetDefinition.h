#pragma once

#include <optional>
#include <string_view>

#include "game/model/behavior/Range.h"

namespace game {

class MasterRow;

/// Whom a behaviour reaches.
struct TargetDefinition {
    std::optional<Range> range;
    bool forOpponent = false;
    bool forDeadBattler = false;

    /// Reads the columns "range", "forOpponent" and "forDeadBattler" behind the prefix.
    static TargetDefinition parse(const MasterRow& row, std::string_view prefix = {});

    bool forFriend() const { return !forOpponent; }
    bool forAliveBattler() const { return !forDeadBattler; }
    bool isRandom() const { return range && game::isRandom(*range); }
    int count() const { return range ? countOf(*range) : 1; }
};

}  // namespace game
