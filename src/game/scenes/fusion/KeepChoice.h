#pragma once

#include "game/model/result/GattaiResult.h"
#include "orvel/async/Futures.h"

namespace game {

/// What the player keeps of a list that a fusion would overfill.
struct KeepChoice {
    // Both ask only when the dry run is over that limit of the fused creature.
    static Future<KeepChoice> ofSkills(const GattaiResult& dryRun, const Member& fused);
    static Future<KeepChoice> ofAbilities(const GattaiResult& dryRun, const Member& fused);

    bool canceled = false;
    /// Unset when there was no need to choose.
    std::optional<GattaiSkillResults> kept;
};

}  // namespace game
