/*
 * Turns a skill ability into display lines, one level at a time. createSkillBonusExplains loops
 * over the levels, and abilityTextAt finds the concrete class by dynamic_cast and passes the
 * ability to the matching text function. Flat and percentage changes go on to ParameterTextUtil
 * and ToleranceTextUtil, while the triggered and other kinds put the value of the level into a
 * fixed phrase.
 */
#include "game/model/explain/SkillAbilityUtil.h"

#include "game/model/Prelude.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/Behavior.h"
#include "game/model/explain/ParameterTextUtil.h"
#include "game/model/explain/ToleranceTextUtil.h"
#include "game/model/util/DisplayStringUtil.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

std::string parameterAbilityText(const SkillAbilityParameterChange& ability) {
    if (ability.isAdd) return ParameterTextUtil::createAddText(ability.parameters);
    // Works on a copy, so the shared ability keeps its own values. They are differences, whereas
    // createPercentageText expects rates around 100: a stored 30 becomes 130 and reads as "+30%".
    BattlerParameters rates = ability.parameters;
    rates.addByDigit(100);
    return ParameterTextUtil::createPercentageText(rates);
}

std::string toleranceAbilityText(const SkillAbilityTolerance& ability) {
    Tolerance rates = ability.tolerance;
    // The same shift as for parameters: a stored 0 becomes 100, which the text then leaves out.
    rates.addByDigit(100);
    return ToleranceTextUtil::createPercentageText(rates);
}

// The order of the tests matters: a rate that grows by level wins over a limit that does, and the
// behaviour is looked at only when neither grows.
std::string triggeredAbilityText(const SkillAbilityTriggered& ability, int level) {
    const std::string value = DisplayStringUtil::realNumber(ability.getValueByLevel(level));
    if (ability.rate == Triggered::BY_LEVEL) return "行動発動率 " + value + "%";
    if (ability.limit == Triggered::BY_LEVEL) return "発動回数が" + value + "回になる";

    const Behavior* behavior = ability.behavior();
    // An ability without a behaviour gets an empty type, which equals none of the kinds below and
    // so ends in the empty text.
    const auto type = behavior ? behavior->getBehaviorType() : std::nullopt;
    if (type == BehaviorType::DAMAGE) return "あたえるダメージが" + value + "になる";
    if (type == BehaviorType::HEAL) return "HP回復値が" + value + "になる";
    if (type == BehaviorType::ADD_SP) return "MP回復値が" + value + "になる";
    return "";
}

// Tells the damage that remains, not the reduction: a reduction of 2 gives 5 - 2 = 3, and exactly
// 5 gets the sentence for no damage at all.
std::string swampText(double reduction) {
    constexpr double SWAMP_DAMAGE = 5;
    if (reduction == SWAMP_DAMAGE) return "毒の沼のダメージを受けなくなる";
    return "毒の沼のダメージが" + DisplayStringUtil::realNumber(SWAMP_DAMAGE - reduction) + "になる";
}

std::string otherAbilityText(const SkillAbilityOther& ability, int level) {
    using enum AbilityOtherType;
    const double value = ability.getValueByLevel(level);
    const std::string amount = DisplayStringUtil::realNumber(value);
    const std::string times = amount + "倍";
    // The value is the share that is still paid or taken, so the cut is its complement: 0.75 gives
    // 100 - 75 = 25, shown as "25%カット".
    const std::string percentOff = std::to_string(toInt32(100 - value * 100));
    // Must come before the switch, which dereferences the optional type.
    if (!ability.abilityOtherType) return "通常の" + times;

    switch (*ability.abilityOtherType) {
        case ATTACKER:
        case KILLER_GUARD: return "発生率が通常の" + times;
        case HP_COST_CUT: return "技の消費HPを" + percentOff + "%カット";
        case SP_COST_CUT: return "魔法の消費MPを" + percentOff + "%カット";
        case BUTURI_KEIGEN: return "物理攻撃のダメージを" + percentOff + "%カット";
        case BOGYO_TEIGEN: return "敵の防御力を" + percentOff + "%無視して、攻撃";
        case HEAL_UPPER: return "回復魔法の効力が" + times;
        case GIVE_YAKEDO_RATE: return "やけど発生率が" + times;
        case GIVE_FROST_RATE: return "こごえ発生率が" + times;
        case DROP_ITEM_UP: return "ドロップ率が" + times;
        case DROP_MONEY_UP: return "お金が通常の" + times;
        // Here the value is an amount to subtract, not a factor, so neither of the prepared texts
        // fits.
        case DEC_FLOOR_DAMAGE: return swampText(value);
        case RANDOM_DAMAGE: return "ダメージが1〜" + amount + "になる";
        case AVOID_RATE: return "敵からの攻撃命中率を" + times;
        case TREASURE_BOX_TIME: return "通常より" + amount + "分、短くする";
        default: return "通常の" + times;
    }
}

// A change of parameters or tolerances reads the same at every level: it tells what one level adds.
std::optional<std::string> abilityTextAt(const SkillAbility* ability, int level) {
    if (const auto* kind = dynamic_cast<const SkillAbilityParameterChange*>(ability))
        return parameterAbilityText(*kind);
    if (const auto* kind = dynamic_cast<const SkillAbilityTolerance*>(ability)) return toleranceAbilityText(*kind);
    if (const auto* kind = dynamic_cast<const SkillAbilityTriggered*>(ability))
        return triggeredAbilityText(*kind, level);
    if (const auto* kind = dynamic_cast<const SkillAbilityOther*>(ability)) return otherAbilityText(*kind, level);
    // No value means an unhandled kind, and the caller adds no line. An empty string is different:
    // it still takes up the line of its level.
    return std::nullopt;
}

}  // namespace

std::vector<std::string> SkillAbilityUtil::createSkillBonusExplains(const SkillAbility* ability) {
    std::vector<std::string> lines;
    // Levels start at 1 and include maxLevel; a maxLevel of 0 gives an empty list. The ability
    // must not be null, as it is dereferenced here before any cast.
    for (int level = 1; level <= ability->maxLevel; ++level) {
        if (auto line = abilityTextAt(ability, level)) lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace game
