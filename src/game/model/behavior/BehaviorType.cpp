/*
 * Converts behaviour types to and from their names through one table, in which a name's position
 * is the value of its enumerator.
 */
#include "game/model/behavior/BehaviorType.h"

#include "game/model/master/EnumNames.h"

namespace game {
namespace {

constexpr std::string_view BEHAVIOR_TYPE_NAMES[] = {
    "ATTACK",      "DAMAGE",    "HEAL",       "ADD_STATE",   "REMOVE_STATE",
    "REVIVE",      "DEATH",     "CURSE",      "STEAL",       "BLAST",
    "RAIN_CLOUD",  "AVOID",     "GUARD",      "POSE",        "NONE",
    "ESCAPE",      "PRONOUNCE", "SUMMON",     "ADD_SP",      "SPEAK",
    "WAIT",        "EXP_BOOST", "DROP_BOOST", "MONEY_BOOST", "REMOVE_ALL_BAD_STATE",
    "CALL_FRIEND", "MYORUNE"};
// Catches a missing or surplus name but not two swapped ones, so a new type needs its name at the
// same position.
static_assert(std::size(BEHAVIOR_TYPE_NAMES) == static_cast<size_t>(BehaviorType::MYORUNE) + 1);

}  // namespace

std::optional<BehaviorType> behaviorTypeFromName(std::string_view name) {
    return enumByName<BehaviorType>(BEHAVIOR_TYPE_NAMES, name);
}

std::string_view nameOf(BehaviorType type) {
    return BEHAVIOR_TYPE_NAMES[static_cast<size_t>(type)];
}

}  // namespace game
