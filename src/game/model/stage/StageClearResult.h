#pragma once

#include <memory>
#include <vector>

#include "game/model/stage/Mission.h"

namespace game {

/// What winning a stage gave.
struct StageClearResult {
    std::shared_ptr<StageState> stageState;
    RewardPtr gotReward;  ///< the clear bonus, when it was given
    int clearCount = 0;   ///< this clear included
    std::vector<const Mission*> clearedMissions;
};

}  // namespace game
