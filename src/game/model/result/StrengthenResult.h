#pragma once

#include <optional>
#include <vector>

#include "game/model/result/GattaiResult.h"
#include "game/model/result/LevelupResult.h"

namespace game {

/// The result of strengthening, and, without materials, of a level bought with happiness seeds.
class StrengthenResult : public GattaiResult {
public:
    /// The base as it was when the result was made.
    double beforeExp = 0;
    int beforeLevel = 0;
    double addExp = 0;
    std::vector<LevelupResult> levelupResults;
    /// Happiness seeds.
    int consumeItemNum = 0;
    int beforeItemNum = 0;
    /// The factor for fusing many materials at once.
    double matometeBonus = 1;
    /// Taken over from a material.
    std::optional<LearnedAbility> learnedIndividuality;

    explicit StrengthenResult(MemberPtr strengthened, MemberList consumed = {});

    /// The level reached.
    int level() const;
    bool isMaxLevel() const;
    int afterItemNum() const { return beforeItemNum - consumeItemNum; }
    std::vector<const Skill*> getNewSkillByLevelup() const;

    /// These add what the level-ups taught, unless a material brought it too.
    std::vector<LearnedSkillUse> createSkillUses() const override;
    std::vector<LearnedAbility> createAbilities() const override;
};

}  // namespace game
