#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/FutureTask.h"

namespace game {

class BattleScene;
class BattleUi;

/// One step of what a battle shows. It is made with its whole list, well before it runs, and runs once.
/// A step that completes "at once" does so on the next frame. Times are seconds of the root clock.
class BattleTask : public FutureTask<> {
public:
    /// Set by the builder; a step that is queued by hand has none.
    WeakRef<BattleScene> scene;

protected:
    BattleUi& ui() const;
    /// For the steps with a wait flag, whose change runs on either way.
    static Future<> waitIf(bool wait, double seconds) { return Futures::delayed(wait ? seconds : 0); }
};

}  // namespace game
