#pragma once

#include "game/model/Prelude.h"
#include "platform/core/Runtime.h"

namespace game {

/// The tutorials that are under way across scenes. Not saved.
struct TutorialStatus {
    static TutorialStatus& current() { return single<TutorialStatus>(); }

    bool strengthen = false;
    bool needAfterEvolutionExplain = false;
    bool treasureBox = false;
};

}  // namespace game
