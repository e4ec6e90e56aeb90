/*
 * Answers questions about stage progress from the master service's stage lists and each stage's
 * cleared state. The empty tag selects the main stages, and other tags select a sub-stage family.
 * Nothing is cached, so each answer reflects the state at the time of the call.
 */
#include "game/model/stage/SubStageUtil.h"

#include "game/model/job/JobHolder.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageType.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

constexpr int ESCORT_STAGE_ID = 170;
constexpr int ESCORTED_CHILD_ABILITY_ID = 16011;

std::vector<const Stage*> stagesLeftToClear(std::string_view tag) {
    return filtered($master().getStage(tag), std::not_fn(&Stage::isCleared));
}

}  // namespace

std::vector<const Stage*> SubStageUtil::unlockedAndNoClearStages() {
    std::vector<const Stage*> stages;
    for (const SubStageType* type : SubStageTypeHolder::getAviableStageTypes()) {
        std::ranges::copy(stagesLeftToClear(type->stageTag), std::back_inserter(stages));
    }
    return stages;
}

int SubStageUtil::getNotClearStageNum(std::string_view tag) {
    return static_cast<int>(stagesLeftToClear(tag).size());
}

bool SubStageUtil::checkAllClear(std::string_view tag) {
    // True for a tag that has no stages at all.
    return std::ranges::all_of($master().getAllStage(tag), &Stage::isCleared);
}

bool SubStageUtil::checkEnableMemberJob(const Member& member, const Stage& stage) {
    // The monster limit asks the member itself instead of comparing ranks.
    if (stage.limitJobRank == JobRankHolder::MONSTER) return member.isMonsterJob();
    return member.job->jobRank == stage.limitJobRank;
}

int SubStageUtil::getBestClearStageId() {
    int best = 0;
    for (const Stage* stage : $master().getStage("")) {
        // With stages 1, 2 and 4 cleared, the loop stops at 3 and the result is 2.
        if (!stage->isCleared()) break;
        best = stage->id;
    }
    return best;
}

const Stage* SubStageUtil::getStageByLevel(int level) {
    const Stage* previous = nullptr;
    for (const Stage* stage : $master().getAllStage("")) {
        // With aims of 5, 10 and 15, level 12 gives the stage that aims at 10. Level 3 still gives
        // the first stage, because nothing is returned before the second is reached, and level 15
        // gives null.
        if (previous && level < stage->aimLevel) return previous;
        previous = stage;
    }
    return nullptr;
}

bool SubStageUtil::isPluckKidStage(const Stage* stage) {
    return stage && stage->id == ESCORT_STAGE_ID;
}

bool SubStageUtil::isPluckedKid(const Member& member) {
    // The job alone is not enough, as other members may be children too.
    return member.job == JobHolder::CHILD && member.hasAbility(ESCORTED_CHILD_ABILITY_ID);
}

}  // namespace game
