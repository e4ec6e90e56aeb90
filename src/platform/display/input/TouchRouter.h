#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/display/input/Touch.h"

namespace platform {

/// Follows the finger from press to release and bubbles its events up from the object that it came down on.
class TouchRouter {
public:
    void route(DisplayObject& root, TouchPhase phase, Point global);
    bool isTouching() const { return !_chain.empty(); }

private:
    void deliver(TouchPhase phase, Point global);

    Touch _touch;
    /// The target and its ancestors at the press, so that these hear of the release even if the target has gone.
    std::vector<WeakRef<DisplayObject>> _chain;
};

}  // namespace platform
