/*
 * Holds the battle's formulas: costs, damage, healing and the chances of hits, states, death,
 * critical blows and escape. The functions read battlers, abilities and the current battle and
 * return a number or the outcome of a roll, leaving it to the caller to apply them. Rates are in
 * percent and may exceed 100, which a roll treats as certain. In the damage formulas the order of
 * steps is part of the result, because conversions to int and lower limits sit between them.
 */
#include "game/model/action/BattleLogic.h"

#include <algorithm>
#include <cmath>

#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/Action.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/service/BattleService.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

using Other = AbilityOtherType;

constexpr int ICE_COUNTER_ABILITY_ID = 15001;

double rollPercent() {
    return RandomUtil::generateUint(0, 100);
}

// A percent of 15 multiplies the value by something between 0.85 and 1.15.
double spreadAtRandom(double value, int percent) {
    return value * RandomUtil::generateUint(100 - percent, 100 + percent) / 100;
}

/// The value of the battler's first ability of a kind; 1 without one.
double factorOf(const Battler& battler, Other kind) {
    const LearnedAbility* ability = battler.getAbilityOther(kind);
    return ability ? ability->otherTypeValue() : 1;
}

// Unlike factorOf, this applies all abilities of the kind, converting to int after each: 100 with
// two factors of 1.5 goes to 150, then 225.
int scaledByEach(int damage, const Battler& battler, Other kind) {
    for (const LearnedAbility* ability : battler.getAbilityOthers(kind))
        damage = toInt32(damage * ability->otherTypeValue());
    return damage;
}

// The two tests are independent, so an attacker that is both supporter and member gets both
// bonuses.
int withMemberBonuses(int damage, const Battler& attacker) {
    if (attacker.isSupporter()) damage = scaledByEach(damage, attacker, Other::SUPPORTER_DAMAGE_UP);
    if (attacker.isMember()) damage = scaledByEach(damage, attacker, Other::DAMAGE_UP);
    return std::max(damage, 1);
}

int throughGuard(int damage, const Battler& target) {
    return target.isGuarding() ? toInt32(damage / target.guardHardness) : damage;
}

int asFinallyTaken(int damage, const Battler& target) {
    // Flipping turns 400 into 100, and 600 into -100, which the lower limit raises to 1. The limit
    // is needed again here because the guard may have divided the damage below 1.
    return std::max(target.getAbilityOther(Other::FLIP_DAMAGE) ? 500 - damage : damage, 1);
}

/// In percent. Infinite against no defence, and not a number, which passes any limit, when both are 0.
double magicRatio(const Battler& subject, const Battler& target) {
    return subject.parameter().magicalAttack * 100.0 / target.parameter().magicalDefense;
}

// A percentage that multiplies damage, so a lower value resists better: 50 halves the damage, 100
// leaves it alone.
double toleranceOf(const Battler& target, Attribute attribute) {
    return target.tolerance().attribute[attributeId(attribute)];
}

double reductionOf(const Battler& target, Attribute attribute) {
    return target.parameter().getAttributeReduce(attributeId(attribute));
}

double baseEscapeRate() {
    const Stage* stage = Progress::stageInPlay();
    if (!stage || stage->aimLevel <= 0) return 50;
    const MemberList party = UserData::current().partyMembers();
    double levels = 0;
    for (const MemberPtr& member : party) levels += member->level;
    // An average level of 10 against an aim of 12 gives 50. Values far above 100 still matter,
    // because the caller halves the rate for counted escapes before limiting it.
    return std::min(toInt32(60 * (levels / party.size()) / stage->aimLevel), 2000);
}

}  // namespace

// The cost is a share of maximum HP, and the level bonus lowers that share: 200 HP with a rate of
// 0.5 and a cut of 0.25 cost 50, before the ability factor. A given level replaces the battler's
// own.
int BattleLogic::getConsumeHp(const SkillWaza& waza, const Battler& battler, std::optional<int> level) {
    const double cutRate = SkillUseUtil::getLevelBonusSum(&waza, level.value_or(battler.getSkillLevel(&waza)),
                                                          SkillLevelBonusType::CONSUME_VALUE_DIVEDE);
    const double cost = battler.parameter().maxHp * (waza.consumeHpRate - cutRate);
    return toInt32(cost * factorOf(battler, Other::HP_COST_CUT));
}

int BattleLogic::getConsumeMp(const SkillMagic& magic, const Battler& battler, std::optional<int> level) {
    const double cut = SkillUseUtil::getLevelBonusSum(&magic, level.value_or(battler.getSkillLevel(&magic)),
                                                      SkillLevelBonusType::CONSUME_VALUE_SUB);
    // Here the level bonus takes off points, before the factor applies: (12 - 2) * 0.75 = 7.5,
    // rounded to 8.
    return toInt32(roundHalfUp((magic.consumeSp - cut) * factorOf(battler, Other::SP_COST_CUT)));
}

double BattleLogic::calculateCandidateWeightHosei(const Behavior& behavior) {
    const Party& members = *$battle().memberParty;
    const Party& enemies = *$battle().enemyParty;
    const auto* skill = dynamic_cast<const SkillUse*>(&behavior);
    if (skill && skill->behaviorType == BehaviorType::ADD_STATE) {
        // Seen from the enemies' side: their opponents are the member party. One holder of the
        // state on that side is enough to make the skill nearly pointless.
        const bool alreadyHeld = (skill->target.forOpponent ? members : enemies).hasState(skill->state);
        return alreadyHeld ? 0.05 : 1;
    }
    return behavior.getBehaviorType() == BehaviorType::HEAL && enemies.hasPinchiBattler(30) ? 3 : 1;
}

int BattleLogic::calculatePhysicalDamage(const Battler& attacker, const Battler& target, int attack,
                                         std::optional<Attribute> attribute, double correction) {
    // Replaces the whole formula: defence, attribute, guard and flipping are all skipped. The
    // inner limit keeps the upper bound from falling below 1.
    if (const LearnedAbility* gamble = attacker.getAbilityOther(Other::RANDOM_DAMAGE))
        return RandomUtil::generateInt(1, std::max(toInt32(gamble->otherTypeValue()), 1));

    const double defence = target.parameter().physicalDefense * factorOf(attacker, Other::BOGYO_TEIGEN);
    // With attack 100 and defence 60 the base is 70; for an attacker with the flip ability defence
    // helps instead, giving 130.
    double damage = attacker.getAbilityOther(Other::FLIP_DAMAGE) ? attack + defence / 2 : attack - defence / 2;
    damage = spreadAtRandom(damage, 15);
    // The percentage comes first, then the flat reduction: 70 at tolerance 50 and reduction 5
    // gives 35 - 5 = 30. This may go below 0; withMemberBonuses raises it to 1.
    if (attribute) damage = damage * toleranceOf(target, *attribute) / 100 - reductionOf(target, *attribute);
    damage = damage * factorOf(target, Other::BUTURI_KEIGEN) * correction;
    return asFinallyTaken(throughGuard(withMemberBonuses(toInt32(damage), attacker), target), target);
}

int BattleLogic::calculateMagicalDamage(const Battler& attacker, const Battler& target, const SkillMagic& magic,
                                        int addValue, double correction) {
    int damage = toInt32(spreadAtRandom(static_cast<double>(attacker.getMainValue(&magic)) + addValue, 5));
    if (magic.attribute) {
        damage = toInt32(damage * toleranceOf(target, *magic.attribute) / 100);
        damage = toInt32(damage - reductionOf(target, *magic.attribute));
    }
    // The limits keep the ratio of magic attack to defence from dominating: three times the
    // defence still gives 125%, so 80 becomes 100.
    damage = toInt32(damage * std::clamp(magicRatio(attacker, target), 50.0, 125.0) / 100);
    damage = scaledByEach(toInt32(damage * correction), attacker, Other::MAGIC_DAMAGE_UP);
    damage = throughGuard(withMemberBonuses(damage, attacker), target);
    if (target.isMember()) damage = toInt32(damage * 0.9);
    return asFinallyTaken(damage, target);
}

int BattleLogic::calculateMagicHealValue(const Battler& healer, double value, bool fixed, double correction) {
    // The limit of 1 applies before the correction and the healer's factor, not to the final
    // value.
    const int heal = std::max(calculateAddSpValue(value, fixed), 1);
    return toInt32(toInt32(heal * correction) * factorOf(healer, Other::HEAL_UPPER));
}

int BattleLogic::calculateAddSpValue(double value, bool fixed) {
    return toInt32(fixed ? value : spreadAtRandom(value, 5));
}

int BattleLogic::calculateBurnDamage(const Battler& battler) {
    // Integer division can give 0 for small HP, hence the lower limit. 800 HP burn for 100, and a
    // boss needs 2600 for the same; the upper limit stops either at 300.
    return std::clamp(battler.parameter().maxHp / (battler.isBoss ? 26 : 8), 1, 300);
}

double BattleLogic::getAddStateRate(const Battler& subject, const Battler& target, const StateInfo* state,
                                    double baseRate, bool isStateSkill) {
    if (target.hp <= 0) return 0;
    const double ratio = magicRatio(subject, target);
    // A skill made for the state gains more from strong magic than a side effect does: at a ratio
    // of 300 and a base rate of 40 the rates are 80 and 40.4.
    double rate = baseRate * (isStateSkill ? std::clamp(ratio, 20.0, 200.0) : std::clamp(ratio, 10.0, 101.0)) / 100;
    // The tolerance table is read only for ids up to this one; later states have no tolerance
    // applied.
    if (state->id <= StateId::DISABLE_POSE) rate = rate * target.tolerance().state[state->id] / 100;
    if (state->isBad() && target.isAvoiding) rate /= 5;
    // A guard hardness of 4 halves the rate.
    if (state->isBad() && target.isGuarding()) rate /= target.guardHardness / 2;
    if (state == StateInfoHolder::BURN) return rate * factorOf(subject, Other::GIVE_YAKEDO_RATE);
    if (state != StateInfoHolder::FROSTBITE) return rate;
    return target.hasAbility(ICE_COUNTER_ABILITY_ID) ? 0 : rate * factorOf(subject, Other::GIVE_FROST_RATE);
}

bool BattleLogic::checkAddState(const Battler& subject, const Battler& target, const StateInfo* state, double baseRate,
                                bool isStateSkill) {
    // Strictly below, so a rate of 0, as for a fallen target, never succeeds even on a roll of 0.
    return rollPercent() < getAddStateRate(subject, target, state, baseRate, isStateSkill);
}

double BattleLogic::getHitDeathOrCurseRate(const Battler& subject, const Battler& target, double baseRate,
                                           int tolerance) {
    // Only half of the distance from 100 counts: a ratio of 160 gives 130. With base rate 40 and
    // tolerance 50 the result is 26.
    const double potency = std::clamp((magicRatio(subject, target) - 100) / 2 + 100, 50.0, 150.0);
    const double rate = baseRate * potency / 100 * tolerance / 100;
    return target.isAvoiding ? rate / 3 : rate;
}

bool BattleLogic::checkDeath(const Battler& subject, const Battler& target, double baseRate) {
    return rollPercent() <= getHitDeathOrCurseRate(subject, target, baseRate, target.tolerance().death);
}

bool BattleLogic::checkCurse(const Battler& subject, const Battler& target, double baseRate) {
    return rollPercent() <= getHitDeathOrCurseRate(subject, target, baseRate, target.tolerance().curse);
}

double BattleLogic::getHitRate(const Battler& attacker, const Battler& target) {
    // A sleeping target is settled before any other factor, high enough to pass every roll.
    if (target.isSleep()) return 250;
    const SkillWaza* waza = attacker.currentAction->behaviorAsWaza();
    // The lower limit of 1 keeps the division below valid for a target without evasion.
    const double evasion = std::max(target.parameter().avoid * 0.8, 1.0);
    double rate = attacker.parameter().hit * 80.0 / evasion;
    rate = rate * attacker.correctHit() / 100 * target.correctAvoid() / 100;
    // Pulls the rate halfway towards 80. Hit 100 against avoid 100 gives 100 with neutral
    // corrections, and 90 after this step.
    rate = (rate - 80) / 2 + 80;
    if (waza)
        rate += SkillUseUtil::getLevelBonusSum(waza, attacker.getSkillLevel(waza), SkillLevelBonusType::HIT_RATE_ADD);
    if (const State* aim = attacker.getState(StateInfoHolder::HIT)) rate *= aim->level + 1;
    // Limits the basic rate only. The factors below come afterwards on purpose of order: a blind
    // attacker against an avoiding target can fall to 10 / 3 / 4, under 1%.
    rate = std::clamp(rate, 10.0, 200.0);

    if (attacker.isBlind()) rate /= 3;
    if (target.isAvoiding) rate /= 4;
    if (waza) rate *= waza->correctHit;
    rate *= factorOf(target, Other::AVOID_RATE);
    return target.isFrostbite() ? rate * 1.5 : rate;
}

bool BattleLogic::checkHit(const Battler& attacker, const Battler& target) {
    return rollPercent() <= getHitRate(attacker, target);
}

bool BattleLogic::checkCritical(const Battler& attacker, const Battler& target) {
    // Attackers with random damage never land a critical blow, nor does anyone against a guard.
    if (target.isGuarding() || attacker.getAbilityOther(Other::RANDOM_DAMAGE)) return false;
    double rate = 5 * factorOf(attacker, Other::ATTACKER) * factorOf(target, Other::KILLER_GUARD);
    if (const SkillWaza* waza = attacker.currentAction->behaviorAsWaza()) rate *= waza->correctImpact;
    return rollPercent() <= rate;
}

bool BattleLogic::checkOccurFrostbite() {
    return rollPercent() >= 50;
}

bool BattleLogic::checkSuccessEscape(const BattlerList& activeMembers) {
    if (!$battle().enableEscape) return false;
    double rate = baseEscapeRate();
    for (const BattlerPtr& member : activeMembers) rate *= factorOf(*member, Other::ESCAPE_RATE_UP);
    // Halves the rate once per counted escape: 60 with a count of 2 becomes 15. A negative count
    // is treated as 0, so it cannot raise the rate.
    if (const StageState* run = Progress::stageState()) rate = std::ldexp(rate, -std::max(run->escapeCount, 0));
    // Added after the halving, so waiting makes up for earlier escapes: turn 3 adds 20 and turn 4
    // adds 40, which lifts 15 to 55.
    if ($battle().turn >= 3) rate += ($battle().turn - 2) * 20;
    return rollPercent() <= std::clamp(rate, 5.0, 95.0);
}

}  // namespace game
