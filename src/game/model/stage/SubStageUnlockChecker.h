#pragma once

#include <vector>

#include "game/model/Prelude.h"
#include "platform/core/Signal.h"

namespace game {

class Stage;
struct SubStageType;

/// Notices the sub-stages that have opened since it last looked.
class SubStageUnlockChecker {
public:
    SubStageUnlockChecker() { refreshLastSubStage(); }

    /// Made on first use, which should be once the save is loaded.
    static SubStageUnlockChecker& instance();

    void refreshLastSubStage();
    /// Signals each new sub-stage, and tells whether there was one.
    bool check();

    /// The type is null for a tag that no type has.
    Signal<const Stage*, const SubStageType*> sigUnlockNewSubStage;

private:
    std::vector<const Stage*> _lastSubStage;
};

}  // namespace game
