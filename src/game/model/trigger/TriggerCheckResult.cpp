/*
 * Turns a trigger that fired into the action its holder performs. The behaviour comes first,
 * either an enemy's super skill or the one the trigger names; the action is built on it, and only
 * then is the target chosen. The finished action is kept, so later calls return the same object.
 */
#include "game/model/trigger/TriggerCheckResult.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/action/Action.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/enemy/Enemy.h"
#include "game/service/BattleService.h"
#include "game/service/MasterService.h"
#include "orvel/util/RandomUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

/// An enemy may answer one of its triggered abilities with its super skill.
const SkillUse* counterSuperSkill(const Triggered& triggered, Battler& holder) {
    // States and other triggers fail this cast and never lead to a super skill.
    const auto* ability = dynamic_cast<const SkillAbilityTriggered*>(&triggered);
    const EnemyPtr enemy = holder.asEnemy();
    const bool counters = ability && enemy && enemy->info()->superSkillCounterAbilityId == ability->id;
    return counters ? enemy->info()->superSkill : nullptr;
}

const Behavior* behaviorOf(const Triggered& triggered) {
    if (triggered.behaviorId == 0) return SkillHolder::ATTACK();
    return $master().getBehaviorById(triggered.behaviorId);
}

/// Supporters stand outside the field and cannot be aimed at.
BattlerPtr chooseTriggerTarget(const Action& action, const BattlerPtr& matched) {
    // Without a usable match the target is drawn at random from the candidates, and it is null
    // when there are none.
    if (matched && !matched->isSupporter()) return matched;
    const BattlerList candidates = $battle().getTargetCandidates(*action.subject, *action.behavior);
    return candidates.empty() ? nullptr : RandomUtil::pick(candidates);
}

}  // namespace

ActionPtr TriggerCheckResult::createAction() {
    if (_action) return _action;

    const SkillUse* superSkill = counterSuperSkill(*triggered, *subject);
    // A null super skill falls back to the trigger's own behaviour.
    const Behavior* behavior = superSkill ? superSkill : behaviorOf(*triggered);
    if (!behavior) {
        Log::warning("The trigger {} names the unknown behaviour {}", triggered->displayName(), triggered->behaviorId);
        // Nothing is stored here, so another call looks the behaviour up and warns again.
        return nullptr;
    }

    _action = std::make_shared<Action>(subject, behavior);
    _action->isSuperSkill = superSkill != nullptr;
    // The choice reads the subject and behaviour of the action, which must therefore exist
    // already.
    _action->choicedTargetBattler = chooseTriggerTarget(*_action, matchBattler);
    // With BY_LEVEL the entries of `values` are rates and must not reach the action. With a fixed
    // rate of 30 and values {5, 8}, level 2 passes on 8.
    const bool valuesAreChances = triggered->rate == Triggered::BY_LEVEL;
    if (!valuesAreChances) _action->alternativeValue = toInt32(triggered->getValueByLevel(level));
    _action->triggered = triggered;
    _action->isTriggered = true;
    return _action;
}

}  // namespace game
