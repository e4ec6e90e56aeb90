#pragma once

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"

namespace game {

/// A stage that the player left halfway.
struct SuspendedStageData {
    int stageId = 0;
    int count = 0;       ///< how often it has been suspended
    int floorIndex = 0;  ///< where it resumes

    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
