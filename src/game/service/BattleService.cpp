/*
 * Gives access to the one shared battle state, with lookups of the acting member and of possible
 * targets, and removal from the queue of delayed actions.
 */
#include "game/service/BattleService.h"

#include <algorithm>

#include "game/model/Prelude.h"
#include "game/model/battler/Battler.h"
#include "platform/core/Runtime.h"

namespace game {

BattleService& $battle() {
    return single<BattleService>();
}

MemberPtr BattleService::currentMember() const {
    return currentBattler ? currentBattler->asMember() : nullptr;
}

BattlerList BattleService::getTargetCandidates(const Battler& subject, const Behavior& behavior) const {
    const TargetDefinition& target = behavior.getTargetDefinition();
    // Opponent and friend are seen from the subject, so an enemy's opponents are the members.
    return target.forOpponent ? subject.getOpponentBattlers(target.forDeadBattler)
                              : subject.getFriendlyBattlers(target.forDeadBattler);
}

void BattleService::removeDelayAction(const Action& action) {
    // The caller has a plain reference and the queue holds shared pointers, so the match is by
    // address, not by content. An action that is not queued changes nothing.
    const auto found = std::ranges::find_if(delayActions, [&](const auto& queued) { return queued.get() == &action; });
    if (found != delayActions.end()) delayActions.erase(found);
}

}  // namespace game
