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
    /// The flag that the first leaving of the town of that event file sets; 0 for a town that a script clears, and for
    /// any other file.
    static int flagOfLeaving(std::string_view eventFile);
};

}  // namespace game
