/*
 * Converts ids and names of special effects into AbilityOtherType values. Both lookups use the
 * same name table, whose positions stand for the enum's numbers, so the table and the enum must
 * change together.
 */
#include "game/model/ability/AbilityOtherType.h"

#include "game/model/master/EnumNames.h"

namespace game {

namespace {

// The position in the array is the id, so order matters: DAMAGE_UP sits at index 40, its enum
// value. The placeholder at 34 keeps DEC_LOST_SP_WHEN_DEAD at 35; without it, that name and each
// one after it would be one too low.
constexpr std::string_view OTHER_TYPE_NAMES[] = {
    "ATTACKER",
    "KILLER_GUARD",
    "DOUBLE_ATTACK",
    "FIRST_HP_ZERO_TAERU",
    "BARRIER",
    "HP_COST_CUT",
    "SP_COST_CUT",
    "BUTURI_KEIGEN",
    "BOGYO_TEIGEN",
    "HEAL_UPPER",
    "GIVE_YAKEDO_RATE",
    "GIVE_FROST_RATE",
    "DROP_ITEM_UP",
    "DROP_MONEY_UP",
    "MATERIAL_EXP_UP",
    "EVOLUTION_SKILL_LEARN",
    "JOB_SKILL_LEARN",
    "SKILL_LEARN_MATERIAL",
    "FIRST_CHARGE",
    "ESCAPE_RATE_UP",
    "RANDOM_DAMAGE",
    "AVOID_RATE",
    "THINK_BULLY",
    "THINK_LONELY",
    "THINK_PEACE",
    "SELL_PRICE_UP",
    "TREASURE_BOX_TIME",
    "SKILL_SLOT_PLUS",
    "ABILITY_SLOT_PLUS",
    "EXP_UP",
    "LEVEL_LIMIT_UP",
    "MAGIC_DAMAGE_UP",
    "SUPPORTER_DAMAGE_UP",
    "FREQUENCY_CHOICE_DAMAGED_TARGET",
    "",  // no effect has the id 34
    "DEC_LOST_SP_WHEN_DEAD",
    "MULTI_TIME_ACTION",
    "FLIP_DAMAGE",
    "DEC_FLOOR_DAMAGE",
    "STRENGTHEN_PRICE_DOWN",
    "DAMAGE_UP",
};

}  // namespace

std::optional<AbilityOtherType> abilityOtherTypeById(int id) {
    return enumById<AbilityOtherType>(OTHER_TYPE_NAMES, id);
}

std::optional<AbilityOtherType> abilityOtherTypeByName(std::string_view name) {
    return enumByName<AbilityOtherType>(OTHER_TYPE_NAMES, name);
}

}  // namespace game
