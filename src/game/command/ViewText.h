#pragma once

#include "platform/core/Runtime.h"

namespace game {

class ViewText {
public:
    /// For developers: no message of a script waits for a tap.
    static bool& FORCE_NOWAIT() { return platform::single<ViewText>()._forceNoWait; }

private:
    bool _forceNoWait = false;
};

}  // namespace game
