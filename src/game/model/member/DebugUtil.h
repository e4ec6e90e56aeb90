#pragma once

namespace game {

/// Repairs of the roster, for the developer menu.
class DebugUtil {
public:
    DebugUtil() = delete;

    static void resetAllMemberExpCurrentLevel();
    /// Base parameters and level caps anew from the job table, and full health.
    static void recomputeParameters();
};

}  // namespace game
