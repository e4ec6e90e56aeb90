#pragma once

#include "game/model/Prelude.h"
#include "game/model/action/ActionResult.h"
#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"

namespace game {

/// What battles on screen tell whoever keeps books on them, as the developers' battle runner does.
struct BattleReports {
    static BattleReports& current() { return single<BattleReports>(); }

    /// Every action and cheer, before it is shown.
    Signal<const ActionResultPtr&> sigActionResult;
    /// The turn counter has moved on.
    Signal<> sigNextTurn;
    /// With whether it was won, while both parties are still there. Only a test run reports a defeat.
    Signal<bool> sigEndBattle;

    // Only in a test run.

    /// A battle has been won or escaped from, and is over. Its scene stays until the listener replaces it.
    Signal<> sigTransitNext;
    /// After a defeat, or with true after the reset button. The battle then goes to the runner's own screen.
    Signal<bool> sigStopRun;
};

}  // namespace game
