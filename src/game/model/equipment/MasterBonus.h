#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/Prelude.h"

namespace game {

class MasterRow;
class Skill;

enum class MasterBonusType {
    SKILL,
    MAX_HP,
    MAX_SP,
    PHYSICAL_ATTACK,
    PHYSICAL_DEFENSE,
    MAGICAL_ATTACK,
    MAGICAL_DEFENSE,
    SPEED,
    HIT,
    AVOID,
    REDUCE_FIRE,
    REDUCE_ICE,
    REDUCE_SPARK,
    REDUCE_WIND,
};

/// What a piece of equipment grants once its wearer has mastered it.
struct MasterBonus {
    int needPoint = 0;
    std::optional<MasterBonusType> bonusType;
    std::string value;  ///< a skill's reference name, or an amount

    static MasterBonus parse(const MasterRow& row, std::string_view prefix = {});

    int valueAsInt() const;
    /// Null unless the bonus is a known skill.
    const Skill* skill() const;
    std::string displayText() const;
};

}  // namespace game
