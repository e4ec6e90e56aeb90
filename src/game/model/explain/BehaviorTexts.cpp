/*
 * Builds the short Japanese labels for an action's target, effect and element. target() chooses by
 * range and koka() by behavior type; they hand the random targets and the damage to the two local
 * helpers, which add a hit count or a multiplier.
 */
#include "game/model/explain/BehaviorTexts.h"

#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/Action.h"
#include "game/model/battler/Battler.h"
#include "game/model/behavior/SkillWaza.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

std::string randomTargetText(const Action& action, std::optional<int> level) {
    const TargetDefinition& target = action.behavior->getTargetDefinition();
    std::string text = target.forOpponent ? "敵ランダム" : "味方ランダム";
    if (target.count() == 1) return text;

    const SkillUse* skill = action.behaviorAsSkillUse();
    // Extra hits need both a subject and a skill, else they are 0. A count of 3 with 1 extra hit
    // ends in "×4回".
    const int extraHits = action.subject && skill ? action.subject->getRandomPlusCount(skill, level) : 0;
    return text + "×" + std::to_string(target.count() + extraHits) + "回";
}

std::string damageEffectText(const Action& action, std::optional<int> level) {
    const SkillUse* skill = action.behaviorAsSkillUse();
    // A skill that carries a state shows the state's text in place of the multiplier.
    if (skill && skill->state) return "攻撃（" + skill->state->displayText + "）";
    const SkillWaza* waza = action.behaviorAsWaza();
    if (!waza) return "攻撃";

    // A given level wins over the subject's own, and without either the level is 1.
    const int skillLevel = level.value_or(action.subject ? action.subject->getSkillLevel(waza) : 1);
    const double factor =
        waza->attackCorrect +
        SkillUseUtil::getLevelBonusSum(waza, skillLevel, SkillLevelBonusType::DAMAGE_OR_HEAL_VALUE_MULTIPLY);
    // Going through hundredths keeps at most two decimals: 1.25 becomes 125 and then 1.25 again.
    return "攻撃（" + numberToString(toInt32(factor * 100) / 100.0) + "倍）";
}

}  // namespace

std::string BehaviorTexts::target(const Action& action, std::optional<int> level) {
    const TargetDefinition& definition = action.behavior->getTargetDefinition();
    switch (definition.range.value_or(Range::NONE)) {
        case Range::SINGLE: return definition.forOpponent ? "敵一体" : "味方一人";
        case Range::ALL: return definition.forOpponent ? "敵全体" : "味方全員";
        case Range::SELF: return "自分";
        case Range::NONE: return "なし";
        // Any range without a case above is worded as random, so a new Range value needs its own
        // case if it is not.
        default: return randomTargetText(action, level);
    }
}

std::string BehaviorTexts::koka(const Action& action, std::optional<int> level) {
    using enum BehaviorType;
    const Behavior& behavior = *action.behavior;
    // A behavior without a type counts as NONE and falls to the default text.
    switch (behavior.getBehaviorType().value_or(NONE)) {
        case ATTACK:
        case BLAST: return "攻撃";
        case DAMAGE: return damageEffectText(action, level);
        case HEAL: return "回復";
        case ADD_STATE: return behavior.getTargetDefinition().forOpponent ? "状態攻撃" : "状態補助";
        case REMOVE_STATE: return "状態回復";
        case REVIVE: return "復活";
        case DEATH: return "気絶";
        case CURSE: return "呪い";
        case STEAL: return "盗む";
        case GUARD: return "防御";
        // Only the SPARK attribute makes this an attack in the text.
        case PRONOUNCE: return behavior.getAttribute() == Attribute::SPARK ? "攻撃(落雷)" : "その他";
        default: return "その他";
    }
}

std::string BehaviorTexts::attribute(std::optional<Attribute> element) {
    return element ? displayText(*element) : "ー";
}

}  // namespace game
