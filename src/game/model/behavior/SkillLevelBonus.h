#pragma once

#include <optional>
#include <string_view>

namespace game {

class MasterRow;

/// What a skill level improves.
enum class SkillLevelBonusType {
    DAMAGE_OR_HEAL_VALUE_ADD,       // added to the main value, or to a technique's damage
    DAMAGE_OR_HEAL_VALUE_MULTIPLY,  // added to a technique's attack multiplier
    CONSUME_VALUE_SUB,              // taken off a magic's SP cost
    CONSUME_VALUE_DIVEDE,           // taken off a technique's HP cost rate
    RANDOM_NUM_ADD,                 // further picks of a random range
    HIT_RATE_ADD,                   // percentage points
    ADD_STATE_HIT_RATE_ADD,
    PRONOUNCE_MAIN_VALUE_ADD,
    STATE_TURN_ADD,
    ABSORB_VALUE_ADD,
};

std::optional<SkillLevelBonusType> skillLevelBonusTypeFromName(std::string_view name);

/// What one level adds to a skill.
struct SkillLevelBonus {
    std::optional<SkillLevelBonusType> bonusType;
    double value = 0;

    /// Reads the columns "type" and "value" behind the prefix. None when the type's cell is there but empty.
    static std::optional<SkillLevelBonus> parse(const MasterRow& row, std::string_view prefix = {});
};

}  // namespace game
