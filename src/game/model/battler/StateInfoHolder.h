#pragma once

#include <string_view>

#include "game/model/battler/StateInfo.h"

namespace game {

/// Every kind of battle state.
class StateInfoHolder {
public:
    StateInfoHolder() = delete;

    static const StateInfo* const BURN;
    static const StateInfo* const FROSTBITE;
    static const StateInfo* const BLIND;
    static const StateInfo* const SLEEP;
    static const StateInfo* const CONFUSE;
    static const StateInfo* const SILENCE;
    static const StateInfo* const DISABLE_POSE;
    static const StateInfo* const TIRED;
    static const StateInfo* const ATTENTION;
    static const StateInfo* const CHARGE;
    static const StateInfo* const SHIELD;
    static const StateInfo* const WEAPON;
    static const StateInfo* const SPEED;
    static const StateInfo* const MAGIC_SHIELD;
    static const StateInfo* const MAGIC_BARRIER;
    static const StateInfoTriggered* const AUTO_HEAL;
    static const StateInfo* const COUNTER;
    static const StateInfo* const HIT;
    static const StateInfo* const MAXHP;
    static const StateInfo* const UPSET;
    static const StateInfo* const NEAR_DEATH;

    /// Null for an unknown id.
    static const StateInfo* getById(int id);
    /// By the constant's name, as the master tables write it; null for any other text.
    static const StateInfo* getByName(std::string_view name);
};

}  // namespace game
