/*
 * Reports at 100 percent the open achievements of one type whose num passes the test that the
 * event brings along.
 */
#include "game/service/achievement/AchivementUtil.h"

#include "game/service/achievement/AchievementService.h"

namespace game {

namespace {

void reportCompleted(Achievement::Type type, auto isReached) {
    if (!$achievement().isSupported()) return;
    for (const AchievementPtr& entry : Achievements::ALL()) {
        // Unknown progress is not a number and compares false, so the entry counts as open and is
        // reported.
        const bool isDone = entry->percent >= 100;
        if (entry->type == type && !isDone && isReached(entry->num)) $achievement().reportAchievement(entry, 100);
    }
}

}  // namespace

void AchivementUtil::reportFindJob(int foundJobCount) {
    reportCompleted(Achievement::FIND_JOBS, [=](int needed) { return needed <= foundJobCount; });
}

void AchivementUtil::reportClearStage(int stageId) {
    // Equality and not <=, so that clearing stage 12 completes area2 without touching area1, whose
    // num is 5.
    reportCompleted(Achievement::CLEAR_STAGE, [=](int lastStageOfArea) { return lastStageOfArea == stageId; });
}

void AchivementUtil::reportCreateHitogata(int createdCount) {
    reportCompleted(Achievement::CREATE_HITOGATA, [=](int needed) { return needed <= createdCount; });
}

}  // namespace game
