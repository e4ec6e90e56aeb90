#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The moments of a battle at which triggers are tested.
enum class Timing {
    BEFORE_ACTION,
    AFTER_BURN_CHECK,
    AFTER_DEAD_CHECK,
    AFTER_WIN_LOSE_CHECK,
    BEFORE_START_TURN,
    BEFORE_END_TURN,
    BEFORE_FIRST_TURN,
    WIN_BATTLE,
};

std::optional<Timing> timingById(int id);
std::optional<Timing> timingByName(std::string_view name);

}  // namespace game
