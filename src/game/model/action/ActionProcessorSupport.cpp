/*
 * Carries out the effects that heal, give SP, revive, set or remove states, prepare a delayed
 * skill, bring in enemies or raise the battle's boost rates. Methods that work on targets add an
 * entry for each, except actionAddStateAfterAction, which goes through the entries an earlier
 * effect left and so must follow it. The pronounced skill, the rain cloud, the boosts and new
 * enemies change the battle itself; applyEffect calls them only in a real run, so they do not
 * check for one.
 */
#include "game/model/action/ActionProcessor.h"

#include <algorithm>

#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/battler/Percent.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/service/BattleService.h"
#include "game/service/MasterService.h"
#include "orvel/util/RandomUtil.h"

namespace game {

void ActionProcessor::actionHealSkill(Amount amount) {
    const StageStatePtr& run = UserData::current().currentStageState;
    // Marks the stage run only for a member's own healing, not for a triggered one. There may be
    // no current stage run, hence the test.
    if (_real && run && _subject.isMember() && !_action.isTriggered) run->useHeal = true;
    const double charge = getChargeRate();
    const bool isRate = amount == Amount::RATE;
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        const int maxHp = target->parameter().maxHp;
        // As a rate, the main value is a percentage of each target's own maximum, so targets of
        // one action can get different amounts: 30 means 60 for a maximum of 200.
        const double value = isRate ? scaleByPercent(maxHp, _action.mainValue()) : _action.mainValue();
        entry.hpHeal = BattleLogic::calculateMagicHealValue(_subject, value, isRate, charge);
        if (_real) target->heal(entry.hpHeal);
        // The prediction is capped at the maximum: 180 of 200 HP healed by 50 gives 200, while
        // hpHeal keeps the 50.
        entry.afterHp = _real ? target->hp : std::min(target->hp + entry.hpHeal, maxHp);
        entry.isHit = true;
    }
}

// Unlike healing, this takes no charge, so a charge of the subject remains for a later action.
void ActionProcessor::actionAddSpSkill(Amount amount) {
    const bool isRate = amount == Amount::RATE;
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        const double value =
            isRate ? scaleByPercent(target->parameter().maxSp, _action.mainValue()) : _action.mainValue();
        entry.addSp = BattleLogic::calculateAddSpValue(value, isRate);
        if (_real) target->addSp(entry.addSp);
        entry.isHit = true;
    }
}

void ActionProcessor::actionReviveSkill() {
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        // A living target, and any target in a dry run, keeps a bare entry without the revive
        // mark.
        if (!_real || target->isAlive()) continue;
        // The main value is a divisor: a maximum of 200 and a value of 2 revive with 100 HP. The
        // lower bound of 1 keeps a small maximum from reviving a target with 0 HP.
        target->setHp(std::max(toInt32(target->parameter().maxHp / _action.mainValue()), 1));
        target->isCertainlyDead = false;
        entry.isRevive = true;
    }
}

void ActionProcessor::actionAddStateSkill() {
    const StateInfo* state = _action.state();
    if (!state) return;
    // Only a skill aimed at opponents can be resisted. On the subject's own side the state lands
    // without a roll, and a dry run records 255 as the rate.
    const bool isResisted = _action.behavior->getTargetDefinition().forOpponent;
    const double rate = _action.stateChangeRate();
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        if (!_real) {
            entry.hitRate = isResisted ? BattleLogic::getAddStateRate(_subject, *target, state, rate, true) : 255;
        } else if (recordHit(entry, !isResisted || BattleLogic::checkAddState(_subject, *target, state, rate, true))) {
            entry.addStates = target->addState(state, spreadStateTurns(*target), toInt32(_action.mainValue()));
        }
    }
}

void ActionProcessor::actionAddStateAfterAction() {
    const StateInfo* state = _action.state();
    if (!_real || !state) return;
    for (TargetResult& entry : _result->targetResults) {
        Battler& target = *entry.targetBattler;
        // Only targets that were hit can get the state, and each gets its own roll and its own
        // number of turns.
        if (entry.isHit && BattleLogic::checkAddState(_subject, target, state, _action.stateChangeRate()))
            entry.addStates = target.addState(state, spreadStateTurns(target));
    }
}

void ActionProcessor::actionAddSelfStateAfterAction() {
    const StateInfo* state = _action.selfState();
    // A supporter gets no self state, not even a predicted rate.
    if (!state || _subject.isSupporter()) return;
    if (!_real) {
        _result->addSelfStateRate =
            BattleLogic::getAddStateRate(_subject, _subject, state, _action.selfStateChangeRate());
    } else if (BattleLogic::checkAddState(_subject, _subject, state, _action.selfStateChangeRate())) {
        // Held by reference, so that the mark for a guard reaches the subject's own state and is
        // set before the result takes it over.
        State& added = _subject.addState(state, _action.selfStateEffectiveTurn());
        if (_action.isGuard()) added.noLostMessage = true;
        _result->addSelfState = added;
    }
}

void ActionProcessor::actionRemoveStateSkill() {
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        entry.isHit = true;
        if (_real) entry.removeState = target->removeState(_action.state());
    }
}

void ActionProcessor::actionRemoveAllBadStateSkill() {
    for (const BattlerPtr& target : _targets) {
        TargetResult& entry = addEntry(target);
        entry.isHit = true;
        if (!_real) continue;
        // Several states may be removed, but the entry names only the first of them.
        const std::vector<State> cured = target->removeBadState(toInt32(_action.mainValue()));
        if (!cured.empty()) entry.removeState = cured.front();
    }
}

void ActionProcessor::actionPronounce() {
    const SkillUse* skill = _action.behaviorAsSkillUse();
    const auto* pronounced = dynamic_cast<const Behavior*>($master().getSkillByRefName(skill->pronounceRefName));
    // Covers both a name that finds no skill and a skill that is not a behaviour; the charge is
    // kept in that case.
    if (!pronounced) {
        _result->useResult = UseResult::FAIL_OCCUR;
        return;
    }
    // The copy takes the charge with it.
    const auto delayed = std::make_shared<DelayAction>(_subject.clone(), pronounced, _action.choicedTargetBattler);
    // The clone gets exactly one side: a subject that is neither a member nor on the members' side
    // counts as an enemy.
    delayed->subject->isMemberSide = _subject.isMember() || _subject.isMemberSide;
    delayed->subject->isEnemySide = !delayed->subject->isMemberSide;
    // The caller is the real battler, while the subject above is a copy whose values stay as they
    // were at this moment.
    delayed->callBattler = _action.subject;
    delayed->pronounceSkillUse = skill;
    delayed->count = toInt32(_action.mainValue());
    // The level bonus travels in addValue, so mainValue of the delayed action yields the
    // pronounced skill's value plus this bonus.
    delayed->addValue = toInt32(SkillUseUtil::getLevelBonusSum(skill, _subject.getSkillLevel(skill),
                                                               SkillLevelBonusType::PRONOUNCE_MAIN_VALUE_ADD));
    $battle().addDelayAction(delayed);
    // Removed only after the clone was made; earlier, the delayed skill would lose the charge.
    _subject.removeState(StateInfoHolder::CHARGE);
}

// The friend must have been put into the action beforehand; null is reported as a failed call.
void ActionProcessor::actionCallFriend() {
    _result->addedEnemy = _action.calledFriend;
    if (_result->addedEnemy) {
        $battle().enemyParty->addEnemy(_result->addedEnemy);
    } else {
        _result->useResult = UseResult::FAIL_CALL;
    }
}

void ActionProcessor::actionMyorune() {
    // Failure is written first so that each early return below reports it; only the last line
    // turns it into success.
    _result->useResult = UseResult::FAIL_OCCUR;
    const EnemyPtr creator = _subject.asEnemy();
    if (!creator || !$battle().canAddEnemies()) return;
    const std::vector<int> ids = creator->getCreatableEnemyIds();
    const EnemyInfo* info = ids.empty() ? nullptr : $master().getEnemyById(RandomUtil::pick(ids));
    if (!info) return;

    EnemyParty& party = *$battle().enemyParty;
    const EnemyPtr created = Enemy::createFromEnemyInfo(info, party.hpCorrection);
    // Room is tested before the creator moves back, so a failed attempt leaves the party as it
    // was.
    if (!$battle().hasRoomFor(created, creator)) return;
    party.toBack(creator);
    party.addEnemy(created);
    _result->addedEnemy = created;
    _result->useResult = UseResult::SUCCESS;
}

void ActionProcessor::actionRainCloud() {
    // Sets the flag and reads its old value in one step, so a second cloud fails and does not
    // shorten the delays again.
    if (std::exchange($battle().existRainCloud, true)) {
        _result->useResult = UseResult::FAIL_OCCUR;
        return;
    }
    // Each waiting skill with the spark attribute comes one count sooner, for instance 2 instead
    // of 3.
    for (const auto& delayed : $battle().delayActions)
        if (delayed->behavior->getAttribute() == Attribute::SPARK) --delayed->count;
}

// The rate refers to the battle's own field and can only rise: 1.5 becomes 2 with a main value of
// 2, but stays 1.5 with 1.2, and then changeRate is not written.
void ActionProcessor::actionBoost(double& rate) {
    if (rate < _action.mainValue()) _result->changeRate = rate = _action.mainValue();
}

int ActionProcessor::spreadStateTurns(const Battler& target) const {
    constexpr int FIXED_TURNS = 255;
    const int turns = _action.stateEffectiveTurn();
    // The fixed number is returned before the roll, so it is never shifted by a turn.
    if (turns == FIXED_TURNS) return turns;
    const int roll = RandomUtil::generateInt(0, 100);
    // For 3 turns, a member gets 2 on a roll below 50 and otherwise 3. Any other target gets 4
    // below 35, 3 from 35 to 80 and 2 above 80.
    if (target.isMember()) return roll < 50 ? turns - 1 : turns;
    if (roll < 35) return turns + 1;
    return roll > 80 ? turns - 1 : turns;
}

}  // namespace game
