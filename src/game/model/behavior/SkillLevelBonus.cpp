/*
 * Parses one level bonus of a skill from a prefixed pair of columns; SkillUse calls it for
 * successive prefixes and stops at the first that yields nothing.
 */
#include "game/model/behavior/SkillLevelBonus.h"

#include "game/model/master/EnumNames.h"
#include "game/model/master/MasterRow.h"

namespace game {

std::optional<SkillLevelBonusType> skillLevelBonusTypeFromName(std::string_view name) {
    // Must follow the order of the enum, since a name's position becomes its value.
    constexpr std::string_view NAMES[] = {"DAMAGE_OR_HEAL_VALUE_ADD", "DAMAGE_OR_HEAL_VALUE_MULTIPLY",
                                          "CONSUME_VALUE_SUB",        "CONSUME_VALUE_DIVEDE",
                                          "RANDOM_NUM_ADD",           "HIT_RATE_ADD",
                                          "ADD_STATE_HIT_RATE_ADD",   "PRONOUNCE_MAIN_VALUE_ADD",
                                          "STATE_TURN_ADD",           "ABSORB_VALUE_ADD"};
    return enumByName<SkillLevelBonusType>(NAMES, name);
}

std::optional<SkillLevelBonus> SkillLevelBonus::parse(const MasterRow& row, std::string_view prefix) {
    const MasterRow group = row.withPrefix(prefix);
    // An unknown name does not end here: it yields a bonus without a type, so the bonuses after it
    // keep their levels.
    if (group.has("type") && !group["type"].toBool()) return std::nullopt;
    SkillLevelBonus bonus{skillLevelBonusTypeFromName(group["type"].toText())};
    group.read("value", bonus.value);
    return bonus;
}

}  // namespace game
