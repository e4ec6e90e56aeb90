#pragma once

#include "game/model/Prelude.h"

namespace game {

class Stage;

class StageHolder {
public:
    StageHolder() = delete;

    /// Null when no stage has the id.
    static const Stage* get(int stageId);
};

}  // namespace game
