#pragma once

#include "platform/core/Runtime.h"

namespace game {

/// What the run remembers between scenes without saving it.
class TmpUtil {
public:
    static constexpr int NO_STAGE = -1;

    /// Set by a stage clear, and back to NO_STAGE by a defeat.
    static int& lastClearStageId() { return platform::single<TmpUtil>()._lastClearStageId; }

private:
    int _lastClearStageId = NO_STAGE;
};

}  // namespace game
