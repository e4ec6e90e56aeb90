#pragma once

namespace game {

/// Reports the achievements that an event of the game completes.
class AchivementUtil {
public:
    AchivementUtil() = delete;

    static void reportFindJob(int foundJobCount);
};

}  // namespace game
