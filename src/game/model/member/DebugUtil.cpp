/*
 * Derives stored values of all members in the current UserData anew from their level and job,
 * changing the members in place.
 */
#include "game/model/member/DebugUtil.h"

#include "game/model/job/Job.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"

namespace game {

void DebugUtil::resetAllMemberExpCurrentLevel() {
    for (const auto& [id, member] : UserData::current().allMembers) {
        // Progress within the level is lost: the total goes back to where the level starts.
        member->sumExp = LevelupExp::getCurrentExp(member->level, member->job->expType);
    }
}

void DebugUtil::recomputeParameters() {
    for (const auto& [id, member] : UserData::current().allMembers) {
        // The heal comes after the refresh, once the new parameters are in place.
        member->nakedParameters = member->job->computeParameters(member->level);
        member->refreshParameters();
        member->healAll();
        member->setMaxLevel(member->job->levelLimit);
    }
}

}  // namespace game
