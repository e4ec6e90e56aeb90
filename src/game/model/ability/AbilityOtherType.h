#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The special effects of passive abilities. The comments say what an ability's value means.
enum class AbilityOtherType {
    ATTACKER = 0,                          // factor on the holder's critical rate
    KILLER_GUARD = 1,                      // factor on the critical rate against the holder
    DOUBLE_ATTACK = 2,                     // no effect
    FIRST_HP_ZERO_TAERU = 3,               // no effect
    BARRIER = 4,                           // no effect
    HP_COST_CUT = 5,                       // factor on the HP cost of techniques
    SP_COST_CUT = 6,                       // factor on the SP cost of magic
    BUTURI_KEIGEN = 7,                     // factor on physical damage taken
    BOGYO_TEIGEN = 8,                      // factor on the target's physical defence
    HEAL_UPPER = 9,                        // factor on healing magic
    GIVE_YAKEDO_RATE = 10,                 // factor on the chance to burn
    GIVE_FROST_RATE = 11,                  // factor on the chance to freeze
    DROP_ITEM_UP = 12,                     // factor on drop chances
    DROP_MONEY_UP = 13,                    // factor on a battle's money
    MATERIAL_EXP_UP = 14,                  // factor on the experience given as a material
    EVOLUTION_SKILL_LEARN = 15,            // learns from the materials of its evolution
    JOB_SKILL_LEARN = 16,                  // a job id
    SKILL_LEARN_MATERIAL = 17,             // as a material, teaches any job
    FIRST_CHARGE = 18,                     // starts a battle charged
    ESCAPE_RATE_UP = 19,                   // factor on the chance to escape
    RANDOM_DAMAGE = 20,                    // physical damage is drawn from 1 to this
    AVOID_RATE = 21,                       // factor on the chance to be hit
    THINK_BULLY = 22,                      // aims at the weakest
    THINK_LONELY = 23,                     // uses its super skill when left alone
    THINK_PEACE = 24,                      // waits while unhurt
    SELL_PRICE_UP = 25,                    // sells for far more
    TREASURE_BOX_TIME = 26,                // minutes off the unlocking of a box
    SKILL_SLOT_PLUS = 27,                  // more active skills
    ABILITY_SLOT_PLUS = 28,                // more abilities
    EXP_UP = 29,                           // factor on experience gained
    LEVEL_LIMIT_UP = 30,                   // levels added to the cap
    MAGIC_DAMAGE_UP = 31,                  // factor on magic damage
    SUPPORTER_DAMAGE_UP = 32,              // factor on damage dealt as a supporter
    FREQUENCY_CHOICE_DAMAGED_TARGET = 33,  // factor on the weight of being aimed at
    DEC_LOST_SP_WHEN_DEAD = 35,            // factor on the SP lost at a knock-out
    MULTI_TIME_ACTION = 36,                // actions a turn
    FLIP_DAMAGE = 37,                      // turns the damage formula around
    DEC_FLOOR_DAMAGE = 38,                 // taken off the damage of harmful floors
    STRENGTHEN_PRICE_DOWN = 39,            // strengthened at half price
    DAMAGE_UP = 40,                        // factor on damage dealt
};

std::optional<AbilityOtherType> abilityOtherTypeById(int id);
std::optional<AbilityOtherType> abilityOtherTypeByName(std::string_view name);

}  // namespace game
