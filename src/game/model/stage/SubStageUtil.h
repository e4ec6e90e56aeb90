#pragma once

#include <string_view>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {

class Stage;

class SubStageUtil {
public:
    SubStageUtil() = delete;

    /// Of the available sub-stage types.
    static std::vector<const Stage*> unlockedAndNoClearStages();
    /// Counts unlocked stages only.
    static int getNotClearStageNum(std::string_view tag);
    /// Counts locked stages too.
    static bool checkAllClear(std::string_view tag);
    /// Whether the member fits a stage that has a job-rank limit.
    static bool checkEnableMemberJob(const Member& member, const Stage& stage);

    /// The last of the main stages that are cleared without a gap; 0 before the first.
    static int getBestClearStageId();
    /// The main stage before the first that aims higher than the level; null when none does.
    static const Stage* getStageByLevel(int level);

    /// The stage in which a child is escorted, and that child.
    static bool isPluckKidStage(const Stage* stage);
    static bool isPluckedKid(const Member& member);
};

}  // namespace game
