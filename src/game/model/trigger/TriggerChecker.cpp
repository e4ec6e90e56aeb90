/*
 * Gathers the triggered abilities and states of all living battlers once, on construction, and
 * then tests them one at a time. Each `check` goes on where the last one stopped, so repeated
 * calls can yield several firing triggers for the same moment.
 */
#include "game/model/trigger/TriggerChecker.h"

#include "game/model/battler/Battler.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/service/BattleService.h"

namespace game {

namespace {

// The list must not be empty.
template <class Item>
Item takeLast(std::vector<Item>& items) {
    Item last = std::move(items.back());
    items.pop_back();
    return last;
}

}  // namespace

TriggerChecker::TriggerChecker(ActionOrResult actionOrResult, Timing timing)
    : _actionOrResult(std::move(actionOrResult)), _timing(timing) {
    // Entries are taken from the back, so the enemies, collected last, are tested first. Within
    // one battler too, the ability listed last comes first.
    for (const BattlerPtr& member : $battle().memberParty->aliveBattlers()) collect(member);
    for (const BattlerPtr& enemy : $battle().enemyParty->aliveBattlers()) collect(enemy);
}

// Individualities are left out: they never fire.
void TriggerChecker::collect(const BattlerPtr& battler) {
    for (const LearnedAbility& learned : battler->abilities) {
        // The entry is a copy, so abilities gained after construction are not tested.
        if (learned.isTriggered()) _uncheckedLearnedAbilities.push_back({learned, battler});
    }
    for (const State& state : battler->states) {
        if (state.info->asTriggered()) _uncheckedStates.push_back({state, battler});
    }
}

bool TriggerChecker::hasUnchekedItems() const {
    return !_uncheckedLearnedAbilities.empty() || !_uncheckedStates.empty();
}

std::optional<TriggerCheckResult> TriggerChecker::check() {
    std::optional<TriggerCheckResult> result;
    while (hasUnchekedItems() && !(result && result->success)) result = checkNext();
    return result;
}

TriggerCheckResult TriggerChecker::checkNext() {
    if (!_uncheckedLearnedAbilities.empty()) {
        // The entry leaves the list before its test, so it is tested once, whether it fires or
        // not.
        const auto [ability, holder] = takeLast(_uncheckedLearnedAbilities);
        return holder->checkTriggerAbility(ability, _timing, _actionOrResult);
    }
    const auto [state, holder] = takeLast(_uncheckedStates);
    return holder->checkTriggerState(state, _timing, _actionOrResult);
}

}  // namespace game
