#pragma once

namespace game {

/// Reports the achievements that an event of the game completes.
class AchivementUtil {
public:
    AchivementUtil() = delete;

    static void reportFindJob(int foundJobCount);
    static void reportClearStage(int stageId);
    static void reportCreateHitogata(int createdCount);
};

}  // namespace game
