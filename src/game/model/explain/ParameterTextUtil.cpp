/*
 * Builds one-line texts that list how each parameter in a BattlerParameters differs from a base
 * value. The public methods walk the table PARAMETER_LABELS, so its order is the order of the
 * text, and a parameter without a row there never appears.
 */
#include "game/model/explain/ParameterTextUtil.h"

#include "game/model/battler/BattlerParameters.h"
#include "game/model/util/DisplayStringUtil.h"

namespace game {

namespace {

struct ParameterLabel {
    // A pointer to member lets one loop read whichever parameter the row names, as in
    // values.*field.
    int BattlerParameters::* field;
    const char* shortLabel;
    const char* longLabel;
};

// In the order of display. The dark and light reductions are never shown.
constexpr ParameterLabel PARAMETER_LABELS[] = {
    {&BattlerParameters::physicalAttack, "攻", "攻撃"},
    {&BattlerParameters::physicalDefense, "防", "防御"},
    {&BattlerParameters::magicalAttack, "魔攻", "魔法攻撃"},
    {&BattlerParameters::magicalDefense, "魔防", "魔法防御"},
    {&BattlerParameters::speed, "速", "すばやさ"},
    {&BattlerParameters::hit, "命中", "命中"},
    {&BattlerParameters::avoid, "運", "回避"},
    {&BattlerParameters::maxHp, "HP", "HP"},
    {&BattlerParameters::maxSp, "MP", "MP"},
    {&BattlerParameters::reduceFire, "火防", "火属性防御"},
    {&BattlerParameters::reduceIce, "氷防", "氷属性防御"},
    {&BattlerParameters::reduceSpark, "雷防", "雷属性防御"},
    {&BattlerParameters::reduceWind, "風防", "風属性防御"},
};

// The trailing space separates the pieces, so callers can append them without tracking which comes
// first.
std::string changeText(const char* label, int change, const char* unit = "") {
    return label + DisplayStringUtil::increaseAndDecreaseValue(change) + unit + " ";
}

/// Every difference from the base. More than two need the short labels to fit.
std::string differencesText(const BattlerParameters& values, int base, const char* unit) {
    // Decided once for the whole text, so long and short labels are never mixed in one line.
    const bool crowded = values.countValidParams(base) > 2;
    std::string text;
    for (const auto& [field, shortLabel, longLabel] : PARAMETER_LABELS) {
        // With base 100 a physicalAttack of 170 gives 170 - 100 = 70, hence "攻撃+70% ", while a
        // rate of exactly 100 adds nothing.
        if (values.*field != base) text += changeText(crowded ? shortLabel : longLabel, values.*field - base, unit);
    }
    return text;
}

}  // namespace

// Uses the short labels however few pieces there are. An amount of 0 is left out in both
// directions.
std::string ParameterTextUtil::createAddOrDecParameterText(const BattlerParameters& amounts, bool increases) {
    std::string text;
    for (const ParameterLabel& label : PARAMETER_LABELS) {
        const int amount = amounts.*label.field;
        if (increases ? amount > 0 : amount < 0) text += changeText(label.shortLabel, amount);
    }
    return text;
}

std::string ParameterTextUtil::createAddText(const BattlerParameters& amounts) {
    return differencesText(amounts, 0, "");
}

std::string ParameterTextUtil::createPercentageText(const BattlerParameters& rates) {
    return differencesText(rates, 100, "%");
}

}  // namespace game
