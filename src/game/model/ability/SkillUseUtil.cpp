/*
 * Works out what an active skill gains from its levels, as numbers and as Japanese text.
 * getLevelBonus picks the bonuses of one type that a level has reached, and the sum and the
 * product are built on it. createSkillBonusExplain instead takes the single bonus of the given
 * level and chooses the wording by its type and by what the skill does, with an empty string when
 * there is nothing to tell.
 */
#include "game/model/ability/SkillUseUtil.h"

#include <cmath>

#include "game/model/battler/StateInfo.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/service/MasterService.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

using enum SkillLevelBonusType;

std::string moreDamageText(const std::string& amount) {
    return "あたえるダメージが" + amount + "増える";
}

// Damage, healing and pronouncing show the gain of this level alone. The absolute value lets a
// stored -1 read as 1 turn shorter.
std::string mainValueBonusText(const SkillUse& skill, int level, double value) {
    if (skill.behaviorType == BehaviorType::DAMAGE) return moreDamageText(DisplayStringUtil::realNumber(value));
    if (skill.behaviorType == BehaviorType::HEAL) return "HP回復値が" + DisplayStringUtil::realNumber(value) + "増える";
    if (skill.behaviorType == BehaviorType::PRONOUNCE)
        return "発動まで" + DisplayStringUtil::realNumber(std::abs(value)) + "ターン短くなる";

    const auto* waza = dynamic_cast<const SkillWaza*>(&skill);
    if (!waza || skill.behaviorType != BehaviorType::GUARD) return "";
    // Guarding starts from a total instead: the base plus each matching bonus up to this level.
    const double hardness = waza->attackCorrect + SkillUseUtil::getLevelBonusSum(waza, level, DAMAGE_OR_HEAL_VALUE_ADD);
    return "ダメージを" + std::to_string(SkillUseUtil::getGuardDamageDecValue(hardness)) + "%に軽減";
}

// A result that is null or no SkillUse counts as dealing no damage.
bool pronouncesDamage(const SkillUse& skill) {
    const auto* pronounced = dynamic_cast<const SkillUse*>($master().getSkillByRefName(skill.pronounceRefName));
    return pronounced && pronounced->behaviorType == BehaviorType::DAMAGE;
}

/// Names what the skill is paid in, followed by `change`; empty for a skill that costs nothing.
std::string costBonusText(const SkillUse& skill, const std::string& change) {
    if (dynamic_cast<const SkillMagic*>(&skill)) return "消費MP" + change;
    if (dynamic_cast<const SkillWaza*>(&skill)) return "消費HP" + change;
    return "";
}

std::string stateRateBonusText(const SkillUse& skill, const std::string& amount) {
    const auto type = skill.behaviorType;
    // These three types speak of the effect in general; others name the state they carry, and
    // without one there is no text.
    if (type == BehaviorType::ADD_STATE || type == BehaviorType::CURSE || type == BehaviorType::DEATH) {
        return "効果発生率が" + amount + "%上がる";
    }
    return skill.state ? skill.state->displayText + "の発生率が" + amount + "%上がる" : "";
}

}  // namespace

// Entry 0 of levelBonus belongs to level 2, so level 3 checks entries 0 and 1, and level 1 gains
// nothing. The list must hold an entry for each level from 2 to maxLevel().
std::vector<SkillLevelBonus> SkillUseUtil::getLevelBonus(const SkillUse* skill, int level, SkillLevelBonusType type) {
    std::vector<SkillLevelBonus> gained;
    for (int reached = 2; reached <= std::min(level, skill->maxLevel()); ++reached) {
        const SkillLevelBonus& bonus = skill->levelBonus[reached - 2];
        if (bonus.bonusType == type) gained.push_back(bonus);
    }
    return gained;
}

double SkillUseUtil::getLevelBonusSum(const SkillUse* skill, int level, SkillLevelBonusType type) {
    double sum = 0;
    for (const SkillLevelBonus& bonus : getLevelBonus(skill, level, type)) sum += bonus.value;
    return sum;
}

double SkillUseUtil::getLevelBonusMultiply(const SkillUse* skill, int level, SkillLevelBonusType type, double start) {
    double product = start;
    for (const SkillLevelBonus& bonus : getLevelBonus(skill, level, type)) product *= bonus.value;
    return product;
}

// Hardness 4 gives 100 - 25 = 75, and hardness 1 gives 0.
int SkillUseUtil::getGuardDamageDecValue(double hardness) {
    return toInt32(100 - 100 / hardness);
}

std::string SkillUseUtil::createSkillBonusExplain(const SkillUse* skill, int level) {
    // Guards the index below, since level 1 has no entry and would read at -1.
    if (level < 2 || level > skill->maxLevel()) return "";
    const auto& [type, value] = skill->levelBonus[level - 2];
    if (!type) return "";

    const std::string amount = DisplayStringUtil::realNumber(value);
    // Some types hold a fraction, so 0.25 becomes 25%; the others show the plain value through
    // amount.
    const std::string percent = std::to_string(toInt32(value * 100)) + "%";
    switch (*type) {
        case DAMAGE_OR_HEAL_VALUE_ADD: return mainValueBonusText(*skill, level, value);
        case PRONOUNCE_MAIN_VALUE_ADD: return pronouncesDamage(*skill) ? moreDamageText(amount) : "";
        case DAMAGE_OR_HEAL_VALUE_MULTIPLY:
            if (skill->behaviorType == BehaviorType::DAMAGE) return "ダメージ ＋" + percent;
            return skill->behaviorType == BehaviorType::HEAL ? "HP回復値 ＋" + percent : "";
        case CONSUME_VALUE_SUB: return costBonusText(*skill, "が" + amount + "減る");
        case CONSUME_VALUE_DIVEDE: return costBonusText(*skill, " −" + percent);
        case RANDOM_NUM_ADD: return "攻撃回数が" + amount + "回、増える";
        case HIT_RATE_ADD: return "命中率が" + amount + "%上がる";
        case ADD_STATE_HIT_RATE_ADD: return stateRateBonusText(*skill, amount);
        case STATE_TURN_ADD: return "効果の持続が" + amount + "ターン長くなる";
        case ABSORB_VALUE_ADD:
            // A skill that absorbs both HP and MP is described by its HP only.
            if (skill->absorbHp > 0) return "HP吸収 ＋" + percent;
            return skill->absorbMp > 0 ? "MP吸収 ＋" + percent : "";
    }
    return "";
}

}  // namespace game
