#pragma once

#include <optional>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/battler/State.h"

namespace game {

/// What an action did to one target; after a dry run, what it would do.
struct TargetResult {
    BattlerPtr targetBattler;
    bool isHit = false;
    bool isRevive = false;
    int hpDamage = 0;
    int hpHeal = 0;
    int beforeHp = 0;
    int afterHp = -1;  // recorded by damage, healing and curses only
    int addSp = 0;
    std::optional<State> addStates;
    std::optional<State> removeState;  // of several, the first
    int attributeTolerance = 100;      // percent; scales the damage number
    double hitRate = 0;                // percent; dry runs only

    /// Notes the target's present HP as `beforeHp`.
    explicit TargetResult(BattlerPtr target);

    int realDamageValue() const { return beforeHp - afterHp; }

    /// Adds another entry for the same battler.
    void merge(const TargetResult& other);
};

}  // namespace game
