/*
 * Turns the mastery columns of an equipment row into a bonus and renders that bonus as text. One
 * table ties each bonus type to its name in the data and to its label, so parsing searches it by
 * name and display by type. The value stays text until it is used, because a skill bonus takes it
 * as a reference name and the other types as a number.
 */
#include "game/model/equipment/MasterBonus.h"

#include "game/model/behavior/Skill.h"
#include "game/model/master/MasterRow.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

struct BonusTypeRow {
    MasterBonusType type;
    std::string_view constantName;
    std::string_view parameterName;
};

// Each MasterBonusType needs a row here, since displayText uses the row it finds without testing
// for null.
constexpr BonusTypeRow BONUS_TYPES[] = {
    {MasterBonusType::SKILL, "SKILL", ""},
    {MasterBonusType::MAX_HP, "MAX_HP", "最大HP"},
    {MasterBonusType::MAX_SP, "MAX_SP", "最大SP"},
    {MasterBonusType::PHYSICAL_ATTACK, "PHYSICAL_ATTACK", "攻撃"},
    {MasterBonusType::PHYSICAL_DEFENSE, "PHYSICAL_DEFENSE", "防御"},
    {MasterBonusType::MAGICAL_ATTACK, "MAGICAL_ATTACK", "術力"},
    {MasterBonusType::MAGICAL_DEFENSE, "MAGICAL_DEFENSE", "術防御"},
    {MasterBonusType::SPEED, "SPEED", "速さ"},
    {MasterBonusType::HIT, "HIT", "命中"},
    {MasterBonusType::AVOID, "AVOID", "回避"},
    {MasterBonusType::REDUCE_FIRE, "REDUCE_FIRE", "火属性防御"},
    {MasterBonusType::REDUCE_ICE, "REDUCE_ICE", "氷属性防御"},
    {MasterBonusType::REDUCE_SPARK, "REDUCE_SPARK", "雷属性防御"},
    {MasterBonusType::REDUCE_WIND, "REDUCE_WIND", "風属性防御"},
};

}  // namespace

MasterBonus MasterBonus::parse(const MasterRow& row, std::string_view prefix) {
    const MasterRow columns = row.withPrefix(prefix);
    MasterBonus bonus;
    columns.read("needPoint", bonus.needPoint);
    columns.read("value", bonus.value);
    // An empty or unknown name leaves bonusType unset and does not throw; displayText then gives
    // an empty text.
    if (const auto* named = findRow(BONUS_TYPES, columns["bonusType"].toText(), &BonusTypeRow::constantName)) {
        bonus.bonusType = named->type;
    }
    return bonus;
}

int MasterBonus::valueAsInt() const {
    return MasterCell(value).toInt();
}

const Skill* MasterBonus::skill() const {
    return bonusType == MasterBonusType::SKILL ? $master().getSkillByRefName(value) : nullptr;
}

std::string MasterBonus::displayText() const {
    if (!bonusType) return {};
    if (bonusType == MasterBonusType::SKILL) return skill() ? skill()->name : "不明なスキル";
    // MAX_HP with the value "20" gives "最大HP+20".
    return fmt::format("{}+{}", findRow(BONUS_TYPES, *bonusType, &BonusTypeRow::type)->parameterName, valueAsInt());
}

}  // namespace game
