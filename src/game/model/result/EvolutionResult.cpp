/*
 * Adds to a fusion result the checks that evolution needs on the base's level and the chosen
 * materials.
 */
#include "game/model/result/EvolutionResult.h"

#include <algorithm>

#include "game/model/evolution/Evolution.h"
#include "game/model/member/Member.h"

namespace game {

EvolutionResult::EvolutionResult(const Evolution* evolution, MemberPtr base, MemberList materials)
    : GattaiResult(std::move(base), std::move(materials)), evolution(evolution) {}

bool EvolutionResult::isNotMaxLevel() const {
    return !base->isMaxLevel();
}

bool EvolutionResult::containsNoNeedMaterial() const {
    // Compares jobs, not numbers: for a recipe of jobs A and B, a second A passes, while a C makes
    // this true.
    return std::ranges::any_of(materials, [this](const MemberPtr& material) {
        return std::ranges::count(evolution->materialJobs, material->job) == 0;
    });
}

}  // namespace game
