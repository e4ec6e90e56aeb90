#pragma once

#include "game/scenes/home/phases/OpeningBaseTask.h"

namespace game {

struct OpeningHelper {
    OpeningHelper() = delete;

    /// Null for any phase but 1 to 4.
    static Ref<OpeningBaseTask> getOpeningTask(int phase, RuzavuRoomScene* room);
    /// True when the phase cannot be played any more. It is then saved as done.
    static bool skipIfImpossible(int phase);
};

}  // namespace game
