#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/job/JobType.h"
#include "platform/core/JsonFwd.h"

namespace game {

class SkillAbility;
class SkillUse;

/// What a special name fixes of the creature that is diagnosed from it.
struct UniqueName {
    /// -1 for none.
    int jobId = -1;
    int jobTypeId = -1;
    std::string name;
    /// The creature's line; empty for none.
    std::string serif;
    /// The crystal balls to which the record applies; empty for all.
    std::vector<int> ballIds;
    /// 0 for none.
    int level = 0;
    int maxLevel = 0;
    /// Ids of active skills and abilities.
    std::vector<int> skills;
    int individualityId = 0;
    int individualityLevel = 1;
    /// Applies only to creatures that are given as a reward.
    bool forReward = false;
    int weight = 0;
    /// Job ids added to the creature's knowledge.
    std::vector<int> kokoroeJobIds;

    static UniqueName parse(const Json& object);

    std::optional<JobType> jobType() const { return jobTypeById(jobTypeId); }
    std::vector<const SkillUse*> skillUses() const;
    std::vector<const SkillAbility*> abilities() const;
    const SkillAbility* individuality() const;
};

}  // namespace game
