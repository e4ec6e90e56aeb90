/*
 * Opens a target's record with its HP before the action and sums later records into it.
 */
#include "game/model/action/TargetResult.h"

#include "game/model/battler/Battler.h"

namespace game {

// `targetBattler` is declared before `beforeHp` and so is set first; `target` is already moved
// from by then.
TargetResult::TargetResult(BattlerPtr target) : targetBattler(std::move(target)), beforeHp(targetBattler->hp) {}

void TargetResult::merge(const TargetResult& other) {
    isHit |= other.isHit;
    isRevive |= other.isRevive;
    hpDamage += other.hpDamage;
    hpHeal += other.hpHeal;
    addSp += other.addSp;
    if (!removeState) removeState = other.removeState;
}

}  // namespace game
