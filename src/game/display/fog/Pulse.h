#pragma once

#include <optional>

#include "game/model/Prelude.h"
#include "platform/display/DisplayObject.h"

namespace game {

/// An endless swing, on the root clock, from how a light looks now to these values and back.
struct Pulse {
    double legSeconds;
    double alpha;
    std::optional<double> scale;

    void start(DisplayObject* light) const;
    /// Begins anew each time that the light comes onto the stage.
    void runWhileOnStage(DisplayObject* light) const;
    static void stop(const DisplayObject* light);
};

}  // namespace game
