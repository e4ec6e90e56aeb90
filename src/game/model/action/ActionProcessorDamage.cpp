/*
 * Works out attacks, damaging skills, instant death, curses and absorption. Each method adds one
 * entry per target; plain attacks and techniques then test the hit, while damaging magic goes
 * straight to its damage. Computed damage ends in dealDamage, which is the one place that fills in
 * the HP fields of an entry. Absorption runs after the damage, since it adds up what the entries
 * recorded.
 */
#include "game/model/action/ActionProcessor.h"

#include <algorithm>

#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/battler/Battler.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/companion/PirukeSkillPointUtil.h"
#include "game/service/BattleService.h"

namespace game {
namespace {

// A total of 0 gives nothing, but any damage gives at least 1: 200 at a rate of 0.25 gives 50, and
// 3 at 0.1 gives 1 instead of 0.3.
int absorbedShare(int total, double rate) {
    return total > 0 ? toInt32(std::max(total * rate, 1.0)) : 0;
}

}  // namespace

void ActionProcessor::actionAttack() {
    // Taken before the loop so that all targets are struck with the same rate; the charge is spent
    // even if every blow misses.
    const double charge = getChargeRate();
    const StateInfo* state = _subject.addStateInfoWithAttack;
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        // A missed target keeps its entry, marked as not hit and without damage.
        if (!strikes(entry)) continue;
        // Must be set before corrected is called, which reads it from the result.
        _result->isCritical = rollCritical(*target) && !$battle().maouEventBattle;
        const int damage =
            BattleLogic::calculatePhysicalDamage(_subject, *target, _subject.parameter().physicalAttack, {}, charge);
        dealDamage(entry, corrected(damage));
        if (_real && state && BattleLogic::checkAddState(_subject, *target, state, _subject.addStateRateWithAttack))
            entry.addStates = target->addState(state, _subject.addStateTurnWithAttack);
    }
}

void ActionProcessor::actionDamageWaza() {
    const double charge = getChargeRate();
    const SkillWaza* waza = _action.behaviorAsWaza();
    const double bonus = SkillUseUtil::getLevelBonusSum(waza, _subject.getSkillLevel(waza),
                                                        SkillLevelBonusType::DAMAGE_OR_HEAL_VALUE_MULTIPLY);
    // The main value and the level bonus are added before multiplying: an attack of 100 with 1.5
    // and 0.25 gives 175.
    const int attack = toInt32(_subject.parameter().physicalAttack * (_action.mainValue() + bonus));
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        if (!strikes(entry)) continue;
        const int damage = BattleLogic::calculatePhysicalDamage(_subject, *target, attack, waza->attribute, charge);
        _result->isCritical = rollCritical(*target);
        dealDamage(entry, corrected(_subject.adjustWazaDamageValue(waza, damage)));
    }
}

// No hit or critical roll is made here, so each target is hit. The action's addValue is passed
// separately because the calculation receives the skill and not the action's main value.
void ActionProcessor::actionDamageMagic() {
    const double charge = getChargeRate();
    const SkillMagic& magic = *_action.behaviorAsMagic();
    for (const BattlerPtr& target : _targets) {
        const int damage = BattleLogic::calculateMagicalDamage(_subject, *target, magic, _action.addValue, charge);
        dealDamage(addEntry(target), corrected(damage));
    }
}

// A dry run records only the chance. A real run rolls and kills outright, without passing through
// dealDamage, so no HP damage is recorded.
void ActionProcessor::actionDeathSkill() {
    const double rate = _action.stateChangeRate();
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        if (!_real) {
            entry.hitRate = BattleLogic::getHitDeathOrCurseRate(_subject, *target, rate, target->tolerance().death);
        } else if (recordHit(entry, BattleLogic::checkDeath(_subject, *target, rate))) {
            target->kill();
        }
    }
}

void ActionProcessor::actionCurseSkill() {
    const double rate = _action.stateChangeRate();
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        if (!_real)
            entry.hitRate = BattleLogic::getHitDeathOrCurseRate(_subject, *target, rate, target->tolerance().curse);
        // A dry run predicts the damage whatever the chance is; a real run deals it only on a
        // successful roll.
        if (!_real || recordHit(entry, BattleLogic::checkCurse(_subject, *target, rate)))
            dealDamage(entry, toInt32(target->hp - target->hp / _action.mainValue()));
    }
}

void ActionProcessor::actionAbsorbHp() {
    _result->absorbHp = absorbedShare(_result->realTotalDamage(), _action.absorbHp());
    if (_real) _subject.heal(_result->absorbHp);
}

void ActionProcessor::actionAbsorbMp() {
    int drained = 0;
    for (const TargetResult& entry : _result->targetResults) {
        if (!entry.isHit || entry.realDamageValue() <= 0) continue;
        // A target loses no more SP than the damage it took or the SP it has: 30 damage against 12
        // SP drains 12. The absorption rate touches only the subject's gain, so at 0.5 the subject
        // gets 6 while the target still loses 12.
        const int taken = std::min(entry.realDamageValue(), entry.targetBattler->sp);
        if (_real) entry.targetBattler->addSp(-taken);
        drained += taken;
    }
    _result->absorbMp = absorbedShare(drained, _action.absorbMp());
    if (_real) _subject.addSp(_result->absorbMp);
}

// A dry run stores the chance and returns true, so the caller goes on to predict the damage of a
// hit.
bool ActionProcessor::strikes(TargetResult& entry) {
    if (_real) return recordHit(entry, BattleLogic::checkHit(_subject, *entry.targetBattler));
    entry.hitRate = BattleLogic::getHitRate(_subject, *entry.targetBattler);
    return true;
}

// One miss marks the whole result, while isHit belongs to this target alone. The assigned value is
// also returned.
bool ActionProcessor::recordHit(TargetResult& entry, bool isHit) {
    if (!isHit) _result->containsMiss = true;
    return entry.isHit = isHit;
}

// With two or more targets no critical is rolled at all.
bool ActionProcessor::rollCritical(const Battler& target) const {
    return _targets.size() == 1 && BattleLogic::checkCritical(_subject, target);
}

int ActionProcessor::corrected(int damage) const {
    // Converted to a whole number once, at the end: 30 damage, critical, with a correction of 1.5
    // gives 90.
    return toInt32(damage * (_result->isCritical ? 2.0 : 1.0) * _action.damageCorrect);
}

void ActionProcessor::dealDamage(TargetResult& entry, int damage) {
    Battler& target = *entry.targetBattler;
    if (_real) {
        target.damage(damage);
        // Counted after the blow, so the target is passed in the condition the damage left it in.
        _result->addPirukeSkillPoint += PirukeSkillPointUtil::getPointByDamage(damage, target);
    }
    // The prediction stops at 0: 20 HP against 35 damage gives 0, while hpDamage keeps the full
    // 35.
    entry.afterHp = _real ? target.hp : std::max(target.hp - damage, 0);
    entry.hpDamage = damage;
    entry.isHit = true;
    if (const auto attribute = _action.behavior->getAttribute())
        entry.attributeTolerance = target.tolerance().attribute[attributeId(*attribute)];
}

}  // namespace game
