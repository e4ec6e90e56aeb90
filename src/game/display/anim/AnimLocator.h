#pragma once

#include "game/display/anim/AnimHelper.h"

namespace game {

/// The three bundles that field maps and battles share, held from the start of a stage until the way home.
struct AnimLocator {
    AnimLocator() = delete;

    /// With the bundles in the order emotions, companion, effects; with none, on the next frame, when they are there
    /// already. One that cannot be loaded is stood in for.
    static Future<std::vector<AnimBundlePtr>> load();
    /// The next load chooses the companion's bundle anew.
    static void dispose();
    static bool isReady();

    // Null before the first load and after `dispose`.
    static AnimHelper* emotionAnim();
    static AnimHelper* pirukeAnim();
    static AnimHelper* effectAnim();

    /// The file of the companion who travels with the party at present.
    static std::string companionAnimFileName();
};

}  // namespace game
