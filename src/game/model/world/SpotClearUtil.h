#pragma once

#include "game/model/Prelude.h"

namespace game {

class StageState;

/// The flags that record that a town has been cleared. Both functions go by the current map's file.
class SpotClearUtil {
public:
    SpotClearUtil() = delete;

    /// Leaving this map clears its town for the first time.
    static bool occurSpotClear(const StageState& state);
    static void flagOn(const StageState& state);
};

}  // namespace game
