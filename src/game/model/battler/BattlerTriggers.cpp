// The part of Battler that tests whether its triggers fire.
#include "game/model/battler/Battler.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/action/ActionResult.h"
#include "game/model/party/Party.h"
#include "game/service/BattleService.h"
#include "orvel/util/RandomUtil.h"

namespace game {

namespace {

// Holding on at 0 HP would upset the script of the battle against the demon king.
constexpr int HOLD_ON_ABILITY_ID = 15004;

// Works out whom an action may reach while there is no result yet. A random target counts the
// whole side, and a single target that has not been chosen gives an empty list unless it is
// random.
BattlerList targetsOfAction(const Action& action, const BattlerPtr& holder) {
    const TargetDefinition& target = action.behavior->getTargetDefinition();
    if (target.range == Range::SINGLE && action.choicedTargetBattler) return {action.choicedTargetBattler};
    if (target.range == Range::SELF) return {holder};
    if (target.range == Range::ALL || target.isRandom()) {
        return (target.forOpponent ? holder->opponentParty() : holder->friendlyParty()).battlers;
    }
    return {};
}

// Turns a relation into the battlers it may mean, seen from the holder. SELF gives nobody while
// the holder is upset, the two action relations give nobody without a cause, and BEST_FRIEND gives
// nobody at all, so a battler requirement on it cannot be met.
BattlerList candidatesOf(BattlerRelation relation, const BattlerPtr& holder, const ActionOrResult& cause) {
    switch (relation) {
        case BattlerRelation::SELF: return holder->isUpSet() ? BattlerList{} : BattlerList{holder};
        case BattlerRelation::FRIEND_AND_SELF: return holder->friendlyParty().battlers;
        case BattlerRelation::FRIEND_WITHOUT_SELF: {
            // Erasing from a local list leaves the party itself unchanged.
            BattlerList friends = holder->friendlyParty().battlers;
            std::erase(friends, holder);
            return friends;
        }
        case BattlerRelation::OPPONENT: return holder->opponentParty().battlers;
        case BattlerRelation::ACTION_SUBJECT: return cause.action ? BattlerList{cause.action->subject} : BattlerList{};
        case BattlerRelation::ACTION_TARGET:
            // A result knows its actual targets, so it takes precedence over the estimate made
            // from the action.
            if (cause.result) return cause.result->targets();
            return cause.action ? targetsOfAction(*cause.action, holder) : BattlerList{};
        case BattlerRelation::BEST_FRIEND: return {};
    }
    return {};
}

/// Weighs both the share of HP that is left and the HP itself.
double healthOf(const BattlerPtr& battler) {
    // 80 of 400 HP gives 20 % of 80 = 16, while 60 of 100 HP gives 60 % of 60 = 36, so the first
    // counts as weaker although it has more HP.
    const double percent = battler->hp * 100.0 / battler->parameter().maxHp;
    return percent / 100 * battler->hp;
}

/// The first candidate of the trigger's relation; with a requirement, the weakest that meets it.
BattlerPtr findMatchBattler(const Triggered& triggered, const BattlerPtr& holder, const ActionOrResult& cause) {
    if (!triggered.battlerRequirementTarget) return nullptr;
    BattlerList candidates = candidatesOf(*triggered.battlerRequirementTarget, holder, cause);
    if (!triggered.battlerRequirement) return candidates.empty() ? nullptr : candidates.front();
    std::erase_if(candidates,
                  [&](const BattlerPtr& battler) { return !triggered.battlerRequirement->match(*battler); });
    // min_element returns the end iterator for an empty list, which must not be dereferenced,
    // hence the test. On equal health the earlier candidate wins.
    return candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, healthOf);
}

}  // namespace

// Adds the use limit of learned abilities to checkTrigger and takes level and rate from what the
// battler has learned, not from the ability.
TriggerCheckResult Battler::checkTriggerAbility(const LearnedAbility& learned, Timing timing,
                                                const ActionOrResult& cause) {
    const SkillAbilityTriggered* ability = learned.triggerAbility();
    if (!ability || preventTrigger) return {};
    // With a limit of 1, a count of 0 passes and a count of 1 is refused; a limit of 0 refuses
    // from the start.
    if (learned.getLimit() <= getTriggerredCount(ability->id)) return {};
    if (ability->id == HOLD_ON_ABILITY_ID && $battle().maouEventBattle) return {};

    TriggerCheckResult result = checkTrigger(*ability, learned.level(), learned.rate(), timing, cause);
    // Failed checks use up nothing. The count rises here, as soon as the check succeeds, so
    // calling this again merely to ask would spend another use.
    if (result.success) incrementTriggeredCount(ability->id);
    return result;
}

// States have no use limit, and the rate belongs to the kind of state. Kinds for which
// asTriggered() gives null end here.
TriggerCheckResult Battler::checkTriggerState(const State& state, Timing timing, const ActionOrResult& cause) {
    const Triggered* triggered = state.info->asTriggered();
    if (!triggered || preventTrigger) return {};
    return checkTrigger(*triggered, state.level, triggered->rate, timing, cause);
}

// Rules out the cheap cases first, then fills the result, builds its action and lets the battle
// service test it. Early exits return an empty result; a failed test returns a filled one with
// success false, so callers must look at success and not at the other fields.
TriggerCheckResult Battler::checkTrigger(const Triggered& triggered, int level, double rate, Timing timing,
                                         const ActionOrResult& cause) {
    if (triggered.isNeedSubjectActive && !isActive()) return {};
    if (!triggered.triggeredWhenConfuse && isConfused()) return {};

    TriggerCheckResult result;
    // The result keeps only the address, so the trigger has to outlive it.
    result.triggered = &triggered;
    result.subject = shared_from_this();
    result.matchBattler = findMatchBattler(triggered, result.subject, cause);
    // Without a requirement a missing match is no obstacle, and matchBattler may stay null.
    if (triggered.battlerRequirement && !result.matchBattler) return {};
    if (!matchTimingAndAction(triggered, timing, cause, rate)) return {};

    result.level = level;
    // createAction() takes no arguments and draws on the result, so subject, match and level are
    // set before it.
    const ActionPtr action = result.createAction();
    result.success = action && isSuccess($battle().testAction(action));
    return result;
}

bool Battler::matchTimingAndAction(const Triggered& triggered, Timing timing, const ActionOrResult& cause,
                                   double rate) {
    // Timing comes before the roll, so a trigger of another timing draws no random number.
    if (triggered.timingRequirement != timing) return false;
    // A rate of 100 passes on every roll; a negative rate passes on none.
    const bool lucky = RandomUtil::generateUint(0, 100) <= rate;  // never when the rate is NaN
    if (!lucky) return false;
    if (triggered.battlerRequirement && !findMatchBattler(triggered, shared_from_this(), cause)) return false;

    const auto& requirement = triggered.actionRequirement;
    // An action requirement restricts only triggers caused by an action; without one it is not
    // consulted.
    if (!cause.action || !requirement) return true;
    return cause.result ? requirement->matchByResult(*cause.result, *this)
                        : requirement->matchByAction(*cause.action, *this);
}

int Battler::getTriggerredCount(int abilityId) const {
    // An ability that has not fired has no entry and counts as 0.
    const auto found = _triggeredCounts.find(abilityId);
    return found == _triggeredCounts.end() ? 0 : found->second;
}

}  // namespace game
