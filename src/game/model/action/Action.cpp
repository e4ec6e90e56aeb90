/*
 * Answers questions about one action by casting its behaviour to a concrete kind and reading the
 * fields of that kind. Numbers fall back to 0 and states to null when the behaviour is of another
 * kind. Main values and absorption rates are asked of the subject when there is one, so that its
 * skill level can count, and are otherwise read raw from the skill. The explanation is built last,
 * from these same getters, so the text and the action share one source of numbers.
 */
#include "game/model/action/Action.h"

#include "game/model/Prelude.h"
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/companion/PirukeSkill.h"
#include "game/model/effect/EffectHolder.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/service/MasterService.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Numbers.h"

namespace game {
namespace {

/// A technique with this main value takes that of the trigger which fired it.
constexpr double VALUE_FROM_TRIGGER = -1;

const PirukeSkill* asPirukeSkill(const Behavior* behavior) {
    return dynamic_cast<const PirukeSkill*>(behavior);
}

// The rate is a fraction, so 0.25 is shown as "25%".
std::string percentText(double rate) {
    return std::to_string(toInt32(rate * 100)) + "%";
}

}  // namespace

Action::Action(BattlerPtr subject, const Behavior* behavior, BattlerPtr target)
    : subject(std::move(subject)), behavior(behavior), choicedTargetBattler(std::move(target)) {}

// The level falls back first to the subject's learned level and then to 1. The fallback is worked
// out even when a level is passed, so the subject is asked for its level in either case.
double Action::levelBonusSum(SkillLevelBonusType type, std::optional<int> level) const {
    const SkillUse* skill = behaviorAsSkillUse();
    if (!skill) return 0;
    return SkillUseUtil::getLevelBonusSum(skill, level.value_or(subject ? subject->getSkillLevel(skill) : 1), type);
}

const SkillUse* Action::behaviorAsSkillUse() const {
    return dynamic_cast<const SkillUse*>(behavior);
}

const SkillMagic* Action::behaviorAsMagic() const {
    return dynamic_cast<const SkillMagic*>(behavior);
}

const SkillWaza* Action::behaviorAsWaza() const {
    return dynamic_cast<const SkillWaza*>(behavior);
}

bool Action::isPirukeSkill() const {
    return asPirukeSkill(behavior) != nullptr;
}

bool Action::isPhysical() const {
    return behaviorAsSkillUse() && behaviorAsSkillUse()->isPhysical();
}

std::string Action::name() const {
    return behavior ? behavior->getName() : "なし";
}

// The job's effect replaces the behaviour's own only for the shared ATTACK object. The pointer is
// compared, not the type, so another behaviour of type ATTACK keeps its own effect.
std::string Action::effectId() const {
    const MemberPtr attacker = behavior == SkillHolder::ATTACK() && subject ? subject->asMember() : nullptr;
    if (attacker && attacker->job && !attacker->job->attackEffect.empty()) return attacker->job->attackEffect;
    return behavior ? behavior->getEffectId() : "";
}

const Effect* Action::getEffect() const {
    return EffectHolder::get(effectId());
}

bool Action::isNoNumber() const {
    return behaviorAsSkillUse() && behaviorAsSkillUse()->noNumber;
}

bool Action::isNoMove() const {
    return behaviorAsSkillUse() && behaviorAsSkillUse()->noMove;
}

// An action that is not a technique costs 0, so the processor can charge any guard through the
// same HP check.
int Action::wazaConsumeHp() const {
    return isWaza() && subject ? BattleLogic::getConsumeHp(*behaviorAsWaza(), *subject) : 0;
}

double Action::getMainValue(std::optional<int> level) const {
    if (const SkillMagic* magic = behaviorAsMagic()) {
        return subject ? subject->getMainValue(magic, level) : magic->mainValue;
    }
    if (const SkillWaza* waza = behaviorAsWaza()) {
        // For a damaging technique the value is a multiplier of the physical attack. It is
        // returned without its level bonus, which actionDamageWaza adds itself; adding it here too
        // would count it twice.
        const bool isMultiplier = isOfType(BehaviorType::DAMAGE);
        const double value = isMultiplier || !subject ? waza->attackCorrect : subject->getMainValue(waza, level);
        // With an alternativeValue of 30, a triggered technique whose value is -1 acts with 30.
        // The same technique used directly keeps -1.
        return isTriggered && value == VALUE_FROM_TRIGGER ? alternativeValue : value;
    }
    return isPirukeSkill() ? asPirukeSkill(behavior)->mainValue : 0;
}

double Action::getPronounceMainValue(std::optional<int> level) const {
    const SkillUse* skill = behaviorAsSkillUse();
    const Skill* pronounced = skill ? $master().getSkillByRefName(skill->pronounceRefName) : nullptr;
    if (!pronounced) return 0;
    // The temporary action has no subject, so this is the pronounced skill's raw value. The bonus
    // belongs to the pronouncing skill and its level: a base of 50 and a bonus of 20 give 70, and
    // without a subject the result stays 50.
    const double baseValue = Action(nullptr, dynamic_cast<const Behavior*>(pronounced)).getMainValue();
    return baseValue + (subject ? levelBonusSum(SkillLevelBonusType::PRONOUNCE_MAIN_VALUE_ADD, level) : 0);
}

double Action::absorbHp(std::optional<int> level) const {
    const SkillUse* skill = behaviorAsSkillUse();
    if (!skill) return 0;
    return subject ? subject->getAbsorbHp(skill, level) : skill->absorbHp;
}

double Action::absorbMp(std::optional<int> level) const {
    const SkillUse* skill = behaviorAsSkillUse();
    if (!skill) return 0;
    return subject ? subject->getAbsorbMp(skill, level) : skill->absorbMp;
}

const StateInfo* Action::state() const {
    if (const SkillUse* skill = behaviorAsSkillUse()) return skill->state;
    return isPirukeSkill() ? asPirukeSkill(behavior)->state : nullptr;
}

double Action::getStateChangeRate(std::optional<int> level) const {
    if (const SkillUse* skill = behaviorAsSkillUse()) {
        // Without a subject the bonus is left out even when a level is named, although
        // levelBonusSum alone would count it.
        return skill->stateChangeRate +
               (subject ? levelBonusSum(SkillLevelBonusType::ADD_STATE_HIT_RATE_ADD, level) : 0);
    }
    return isPirukeSkill() ? asPirukeSkill(behavior)->stateChangeRate : 0;
}

int Action::stateEffectiveTurn() const {
    if (const SkillUse* skill = behaviorAsSkillUse()) {
        // The bonus is added before the conversion, so fractions in the two parts are summed
        // first.
        return toInt32(skill->stateEffectiveTurn + levelBonusSum(SkillLevelBonusType::STATE_TURN_ADD));
    }
    return isPirukeSkill() ? asPirukeSkill(behavior)->stateEffectiveTurn : 0;
}

const StateInfo* Action::selfState() const {
    return behaviorAsSkillUse() ? behaviorAsSkillUse()->selfState : nullptr;
}

double Action::selfStateChangeRate() const {
    return behaviorAsSkillUse() ? behaviorAsSkillUse()->selfStateChangeRate : 0;
}

int Action::selfStateEffectiveTurn() const {
    return behaviorAsSkillUse() ? behaviorAsSkillUse()->selfStateEffectiveTurn : 0;
}

std::string Action::getExplain(std::optional<int> level) const {
    if (!behavior) return "";
    std::string text = behavior->getExplain();
    // Only skills have placeholders; any other behaviour returns its text as it stands.
    if (!dynamic_cast<const Skill*>(behavior)) return text;
    text = StringUtil::replaceFirst(text, "$value", DisplayStringUtil::realNumber(getMainValue(level)));
    text = StringUtil::replaceFirst(text, "$pro_value", DisplayStringUtil::realNumber(getPronounceMainValue(level)));
    text = StringUtil::replaceFirst(text, "$absorb_hp", percentText(absorbHp(level)));
    text = StringUtil::replaceFirst(text, "$absorb_mp", percentText(absorbMp(level)));
    if (const SkillUse* skill = behaviorAsSkillUse()) {
        // The count shown is the target definition's own plus the subject's extra picks: 2 and 1
        // are shown as 3.
        const int picks = skill->target.count() + (subject ? subject->getRandomPlusCount(skill, level) : 0);
        text = StringUtil::replaceFirst(text, "$count", std::to_string(picks));
    }
    return text;
}

}  // namespace game
