#pragma once

#include <string_view>

#include "game/model/party/EvaluatePriority.h"

namespace game {

/// What a job or an enemy likes to do in battle. Compared by address.
struct BattlerRole {
    int id = 0;
    EvaluatePriority priority;

    static const BattlerRole* const ATTACKER;
    static const BattlerRole* const ALLROUNDER;
    static const BattlerRole* const SHOOTER;
    static const BattlerRole* const HEALER;

    /// By the constant's name; null for any other text.
    static const BattlerRole* getByName(std::string_view name);
};

}  // namespace game
