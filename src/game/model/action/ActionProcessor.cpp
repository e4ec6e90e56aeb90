/*
 * Takes one action through its gates to its effect and returns the result. A run refreshes the
 * subject, lets states stop or replace the action, settles the targets and only then dispatches by
 * kind; magic and techniques pay their cost there before the effect is applied. The steps share
 * the result, the target list and the flag for a real run, so the targets must be settled before
 * any effect method runs. A step that cannot go on writes its reason into useResult and returns.
 */
#include "game/model/action/ActionProcessor.h"

#include "game/model/action/ActionTargets.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/service/BattleService.h"
#include "orvel/util/RandomUtil.h"

namespace game {

ActionResultPtr ActionProcessor::process(const ActionPtr& action, bool dryRun) {
    ActionProcessor processor(action, dryRun);
    processor.run();
    return processor._result;
}

// Both pointers are dereferenced here, so the action must exist and have a subject. The members
// refer to the caller's own action, so a behaviour or target replaced during the run stays
// replaced for the caller.
ActionProcessor::ActionProcessor(const ActionPtr& action, bool dryRun)
    : _action(*action), _subject(*action->subject), _real(!dryRun), _result(std::make_shared<ActionResult>(action)) {}

void ActionProcessor::run() {
    if (_real) _action.isProccessed = true;
    const EnemyPtr enemy = _subject.asEnemy();
    if (enemy) {
        // Noted before the effect runs, because actionMyorune may send the acting enemy to the
        // back.
        _result->startBackSide = enemy->isBack;
        if (_action.isSuperSkill) enemy->nextSuperSkillTurn = $battle().turn + enemy->info()->superSkillInterval;
    }
    _subject.refreshParameters();

    const bool isHampered = _subject.isConfused() || _subject.isSleep() || _subject.isFrostbite() || _subject.isUpSet();
    // A hampered enemy that starts in the back ends with NONE here and never gets the
    // state-specific result of checkStates.
    if (_action.isOfType(BehaviorType::NONE) || (_result->startBackSide && isHampered)) {
        _result->useResult = UseResult::NONE;
        return;
    }
    // Triggered actions skip confusion and the state checks. For the others confusion comes first,
    // as it replaces the behaviour, and the states may then still stop the replacement.
    if (!_action.isTriggered) {
        if (_subject.isMember() && _subject.occurConfuse()) confuseAction(*_subject.asMember());
        _result->useResult = checkStates();
        if (!isSuccess(_result->useResult)) return;
    }
    // This must precede the choice of targets, which depends on the behaviour: an enemy of this
    // kind at full HP waits, whatever it had chosen.
    if (enemy && enemy->hp >= enemy->parameter().maxHp && enemy->getAbilityOther(AbilityOtherType::THINK_PEACE))
        _action.behavior = SkillHolder::WAIT();

    // A reference, so clearing it empties the action's own field and determineTargetBattlers sees
    // no chosen target.
    BattlerPtr& chosen = _action.choicedTargetBattler;
    if (chosen && chosen->isEnemy() && chosen->asEnemy()->isBack) chosen = nullptr;
    _targets = determineTargetBattlers(_action);
    for (const BattlerPtr& target : _targets) target->refreshParameters();
    // A behaviour of range NONE may go on without targets. Any other ends here, before HP or SP is
    // paid.
    if (_targets.empty() && _action.behavior->getTargetDefinition().range != Range::NONE) {
        _result->useResult = UseResult::NO_TARGET;
        return;
    }

    dispatch();
    // Runs after dispatch whatever useResult it left, whereas the early returns above do not touch
    // the delayed actions.
    $battle().removeDelayAction(_action);
}

void ActionProcessor::confuseAction(const Member& member) {
    _action.behavior = SkillHolder::ATTACK();
    // The old target was chosen for the old behaviour, so it is dropped and targets are settled
    // afresh.
    _action.choicedTargetBattler = nullptr;
    // A roll below 40 picks one of the member's skills, while 40 or more keeps the plain attack.
    // The test for an empty list guards the pick.
    if (!member.skillUses.empty() && RandomUtil::generateInt(0, 100) < 40)
        _action.behavior = RandomUtil::pick(member.skillUses).skillUse();
}

// The first matching state decides the result, so a sleeper that is also tired reports sleep.
// Frostbite stops the action only when its roll succeeds in a real run; otherwise the checks go on
// with tiredness.
UseResult ActionProcessor::checkStates() const {
    if (_subject.isSleep()) return UseResult::STATE_SLEEP;
    if (_subject.isFrostbite() && BattleLogic::checkOccurFrostbite() && _real) return UseResult::STATE_FROZEN;
    if (_subject.isTired()) return UseResult::STATE_TIRED;
    return _subject.isUpSet() ? UseResult::STATE_UPSET : UseResult::SUCCESS;
}

// Attack and guard are tested by type before the class tests, so a guard that is a technique goes
// to actionGuard and not to actionWaza. WAIT passes through without doing anything.
void ActionProcessor::dispatch() {
    if (_action.isAttack()) {
        actionAttack();
    } else if (_action.isGuard()) {
        actionGuard();
    } else if (_action.isMagic()) {
        actionMagic();
    } else if (_action.isWaza()) {
        actionWaza();
    } else if (_action.isAvoid()) {
        applyEffect(Amount::VALUE);
    } else if (_action.isEscape()) {
        _result->useResult = $battle().checkSuccessEscape() ? UseResult::SUCCESS_ESCAPE : UseResult::FAIL_ESCAPE;
    } else if (_action.isPirukeSkill()) {
        actionPirukeSkill();
    } else if (!_action.isOfType(BehaviorType::WAIT)) {
        throw Error("不正なactionです " + _action.name());
    }
}

void ActionProcessor::actionMagic() {
    const int cost = BattleLogic::getConsumeMp(*_action.behaviorAsMagic(), _subject);
    // Both obstacles are tested before anything is spent, and silence is reported ahead of missing
    // SP. With a cost of 5, 5 SP are enough and 4 are not.
    if (_subject.isSlient() || _subject.sp < cost) {
        _result->useResult = _subject.isSlient() ? UseResult::SEAL_MAGIC : UseResult::NOT_ENOUGH_SP;
        return;
    }
    _result->consumedSp = cost;
    if (_real) {
        _subject.addSp(-cost);
        const StageStatePtr& run = UserData::current().currentStageState;
        if (run && _subject.isMember() && !_subject.fromRude) run->useMagic = true;
    }
    applySkill();
}

void ActionProcessor::actionWaza() {
    if (payHp()) applySkill();
}

void ActionProcessor::actionGuard() {
    if (!payHp()) return;
    if (_real) _subject.guardHardness = toInt32(_action.mainValue());
    actionAddSelfStateAfterAction();
}

void ActionProcessor::actionPirukeSkill() {
    if (!_real) return;
    applyEffect(Amount::RATE);
    _result->addPirukeSkillPoint -= 999999;  // The cheer uses up every point.
}

// HP equal to the cost is enough. The cost is recorded in a dry run too, but only a real run takes
// it; on false the caller must stop.
bool ActionProcessor::payHp() {
    const int cost = _action.wazaConsumeHp();
    if (_subject.hp < cost) {
        _result->useResult = UseResult::NOT_ENOUGH_HP;
        return false;
    }
    if (_real) _subject.damage(cost);
    _result->consumedHp = cost;
    return true;
}

void ActionProcessor::applySkill() {
    const bool takesMagic = _action.isOfType(BehaviorType::REVIVE) || _action.isOfType(BehaviorType::RAIN_CLOUD);
    // Reviving and the rain cloud take effect only as magic; a technique of these types skips
    // straight to the self state. The effect must come first, because the state and absorption
    // steps below read the target entries it fills.
    if (_action.isMagic() || !takesMagic) applyEffect(Amount::VALUE);
    if (_action.isGaveDamage() || _action.isHeal() || _action.isOfType(BehaviorType::ADD_SP))
        actionAddStateAfterAction();
    actionAddSelfStateAfterAction();
    if (_action.absorbHp() > 0) actionAbsorbHp();
    if (_action.absorbMp() > 0) actionAbsorbMp();
}

void ActionProcessor::applyEffect(Amount amount) {
    using enum BehaviorType;
    // A behaviour without a type counts as NONE and falls through both switches without effect.
    const BehaviorType type = _action.behavior->getBehaviorType().value_or(NONE);
    switch (type) {
        case DAMAGE: return _action.isMagic() ? actionDamageMagic() : actionDamageWaza();
        case HEAL: return actionHealSkill(amount);
        case ADD_SP: return actionAddSpSkill(amount);
        case ADD_STATE: return actionAddStateSkill();
        case REMOVE_STATE: return actionRemoveStateSkill();
        case REMOVE_ALL_BAD_STATE: return actionRemoveAllBadStateSkill();
        case DEATH: return actionDeathSkill();
        case CURSE: return actionCurseSkill();
        case REVIVE: return actionReviveSkill();
        default: break;
    }
    // The rest has nothing to predict.
    if (!_real) return;
    switch (type) {
        case AVOID: _subject.isAvoiding = true; return;
        case PRONOUNCE: return actionPronounce();
        case CALL_FRIEND: return actionCallFriend();
        case MYORUNE: return actionMyorune();
        case RAIN_CLOUD: return actionRainCloud();
        case EXP_BOOST: return actionBoost($battle().expBoostRate);
        case DROP_BOOST: return actionBoost($battle().dropBoostRate);
        case MONEY_BOOST: return actionBoost($battle().moneyBoostRate);
        default: return;
    }
}

// To be called once per action, before the loop over the targets: a real run uses the charge up,
// so a second call would give 1. Level 1 gives 1.5, level 2 and above gives 2. A triggered action
// gets 1 and leaves the charge in place.
double ActionProcessor::getChargeRate() {
    const State* charge = _action.isTriggered ? nullptr : _subject.getState(StateInfoHolder::CHARGE);
    if (!charge) return 1;
    // Read before the state is removed, since the pointer refers to that state.
    const double rate = charge->level >= 2 ? 2 : 1.5;
    if (_real) _subject.removeState(StateInfoHolder::CHARGE);
    return rate;
}

// Callers use the reference only until they add the next entry.
TargetResult& ActionProcessor::addEntry(const BattlerPtr& target) {
    return _result->targetResults.emplace_back(target);
}

}  // namespace game
