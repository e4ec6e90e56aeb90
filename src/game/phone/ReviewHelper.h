#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

namespace game {

struct ReviewHelper {
    ReviewHelper() = delete;

    /// Asks for a review: through the system where it can, else with the game's own windows, until a score is given.
    static Future<> induceReview();
};

}  // namespace game
