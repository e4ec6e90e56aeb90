/*
 * Turns the ids and names of battle timings into enum values, with one table behind both lookups.
 */
#include "game/model/trigger/Timing.h"

#include "game/model/master/EnumNames.h"

namespace game {

namespace {

// Follows the order of the enumerators in Timing.
constexpr std::string_view TIMING_NAMES[] = {
    "BEFORE_ACTION",     "AFTER_BURN_CHECK", "AFTER_DEAD_CHECK",  "AFTER_WIN_LOSE_CHECK",
    "BEFORE_START_TURN", "BEFORE_END_TURN",  "BEFORE_FIRST_TURN", "WIN_BATTLE",
};

}  // namespace

std::optional<Timing> timingById(int id) {
    return enumById<Timing>(TIMING_NAMES, id);
}

std::optional<Timing> timingByName(std::string_view name) {
    return enumByName<Timing>(TIMING_NAMES, name);
}

}  // namespace game
