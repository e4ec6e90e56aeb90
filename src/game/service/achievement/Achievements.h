#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "platform/core/Numbers.h"

namespace game {

struct Achievement {
    enum Type { UNKNOWN, FIND_JOBS, CLEAR_STAGE, CREATE_HITOGATA };

    std::string id;
    std::string title;
    int point = 0;
    Type type = UNKNOWN;
    int num = 0;                    ///< how many, or the stage's id
    double percent = NOT_A_NUMBER;  ///< until the game service has told
};

using AchievementPtr = std::shared_ptr<Achievement>;

/// The game's 17 achievements, with the progress that is known in this run.
class Achievements {
public:
    Achievements() = delete;

    static const std::vector<AchievementPtr>& ALL();
    /// An unknown id gives a stand-in that is not kept.
    static AchievementPtr getById(const std::string& id);
};

}  // namespace game
