#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

namespace game {

struct AdMovieUtil {
    AdMovieUtil() = delete;

    /// Shows a reward video over the current scene, and tells whether it was watched. The caller gives the reward.
    /// One at a time.
    static Future<bool> playIncentiveAd();
};

}  // namespace game
