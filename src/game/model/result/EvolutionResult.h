#pragma once

#include <vector>

#include "game/model/result/GattaiResult.h"

namespace game {

struct Evolution;

class EvolutionResult : public GattaiResult {
public:
    const Evolution* evolution = nullptr;
    /// The creature that takes the base's place.
    MemberPtr evolutionMember;
    /// For each material job of the recipe, how many of the materials have it.
    std::vector<int> hasJobNum;
    bool hasEnoughMaterals = false;
    /// The materials of each job of which there are too many, and of each of which there are just enough.
    std::vector<MemberList> overMaterialsCandidate;
    std::vector<MemberList> justFoundMaterials;
    bool unlockHeroAndKenja = false;

    EvolutionResult(const Evolution* evolution, MemberPtr base, MemberList materials = {});

    bool isNotMaxLevel() const;
    bool containsNoNeedMaterial() const;

protected:
    const Member& fusedMember() const override { return evolutionMember ? *evolutionMember : *base; }
};

}  // namespace game
