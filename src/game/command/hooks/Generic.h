#pragma once

#include "game/model/Prelude.h"
#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"

namespace game {

/// What story hooks tell the screen fogs.
class Generic {
public:
    /// The castle begins to crumble.
    static Signal<>& sigFallPlate() { return single<Generic>()._sigFallPlate; }
    /// The village of the opening catches fire.
    static Signal<>& sigFire() { return single<Generic>()._sigFire; }

private:
    Signal<> _sigFallPlate;
    Signal<> _sigFire;
};

}  // namespace game
