#pragma once

#include <string>

#include "game/model/reward/Reward.h"

namespace game {

class StageState;

enum class MissionType {
    DEFEAT_ENEMIES,  ///< param1 the enemy, param2 how many
    DEFEAT_ALL_ENEMY_BATTLES,
    JOB_RANK,                  ///< everybody is of job rank param1
    JOB_TYPE,                  ///< somebody has job param1
    NUM_OF_MEMBERS,            ///< at most param1
    NUM_OF_TURNS,              ///< at most param1
    WITHIN_SPECIFIED_DAMAGES,  ///< at most param1
    NO_MAGIC,
    NO_HEAL,
};

/// An extra goal for one run of a stage.
struct Mission {
    int stageId = 0;
    int missionIndex = 0;  ///< its slot, 0 to 2
    RewardPtr reward;      ///< may be null: nothing to give or show
    MissionType type = MissionType::DEFEAT_ENEMIES;
    int param1 = 0;
    int param2 = 0;

    int uniqueId() const;
    std::string createDisplayText() const;
    /// Whether the run meets it, with the party as it is now.
    bool isComplete(const StageState& run) const;
};

}  // namespace game
