/*
 * Turns an action's target definition into the list of battlers it reaches. Fixed ranges are
 * answered directly; the rest start from the battle's candidates and, where a choice is needed, go
 * through choiceBattler, which either follows a set preference or draws by weight.
 */
#include "game/model/action/ActionTargets.h"

#include <algorithm>

#include "game/model/action/Action.h"
#include "game/model/battler/Battler.h"
#include "game/service/BattleService.h"
#include "orvel/util/WeightedRandomChoicer.h"

namespace game {
namespace {

double damageTargetWeight(const Action& action, const Battler& candidate, int position, bool atRandom) {
    // The front of a party draws the blows.
    double weight = atRandom && action.subject->isMember() ? 100 : 100 * std::max(3 - position, 1);
    for (const auto* ability : candidate.getAbilityOthers(AbilityOtherType::FREQUENCY_CHOICE_DAMAGED_TARGET))
        weight *= ability->otherTypeValue();
    return weight;
}

double healTargetWeight(const Battler& candidate) {
    const double maxHp = candidate.parameter().maxHp;
    // With 50 of 200 HP the weight is 400 + 300 = 700; at full HP it is 1, so the unhurt are
    // rarely picked beside the hurt.
    return candidate.hp == maxHp ? 1 : maxHp * 100 / candidate.hp + (maxHp - candidate.hp) * 2;
}

int calcChoiceWeight(const Action& action, const Battler& candidate, int position, bool atRandom) {
    // Comes before the other rules, so it applies to heals as well as blows.
    if (candidate.isAttention()) return 850;
    double weight = 100;
    if (action.isGaveDamage()) weight = damageTargetWeight(action, candidate, position, atRandom);
    if (action.isHeal()) weight = healTargetWeight(candidate);
    // A negative weight becomes 1, but 0 stays 0 and rules the candidate out of the draw while
    // others have weight.
    return weight < 0 ? 1 : toInt32(weight);
}

// Needs at least one candidate, since both branches may dereference an element of the list.
BattlerPtr choiceBattler(const Action& action, const BattlerList& candidates, bool atRandom) {
    if (action.subject->getAbilityOther(AbilityOtherType::THINK_BULLY)) {
        const auto provoking = std::ranges::find_if(candidates, &Battler::isAttention);
        return provoking != candidates.end() ? *provoking : *std::ranges::min_element(candidates, {}, &Battler::hp);
    }
    WeightedRandomChoicer<BattlerPtr> choicer;
    // The number of candidates already added serves as the position of the next one.
    for (const BattlerPtr& candidate : candidates)
        choicer.add(candidate, calcChoiceWeight(action, *candidate, choicer.length(), atRandom));
    return choicer.sumWeight() > 0 ? choicer.choice() : candidates.front();
}

}  // namespace

BattlerList determineTargetBattlers(const Action& action) {
    const TargetDefinition& reach = action.behavior->getTargetDefinition();
    const Range range = reach.range.value_or(Range::NONE);
    const BattlerPtr& chosen = action.choicedTargetBattler;
    if (range == Range::NONE) return {};
    if (range == Range::SELF) return {action.subject};
    // The chosen target stands only while it is dead or alive as the behaviour requires. If it
    // fell in the meantime, the code below picks another.
    if (range == Range::SINGLE && chosen && chosen->isDead() == reach.forDeadBattler) return {chosen};

    BattlerList candidates = $battle().getTargetCandidates(*action.subject, *action.behavior);
    if (range == Range::ALL || candidates.empty()) return candidates;
    if (range == Range::SINGLE) {
        const bool takesFirst = reach.forDeadBattler || (action.subject->isMember() && !action.isHeal());
        return {takesFirst ? candidates.front() : choiceBattler(action, candidates, false)};
    }

    const SkillUse* skill = action.behaviorAsSkillUse();
    BattlerList picked;
    // Nobody is removed between draws, and the number of draws is fixed once, before the first.
    for (int left = reach.count() + (skill ? action.subject->getRandomPlusCount(skill) : 0); left > 0; --left)
        picked.push_back(choiceBattler(action, candidates, true));
    return picked;
}

}  // namespace game
