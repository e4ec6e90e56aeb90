#pragma once

#include "game/model/stage/StageState.h"
#include "orvel/async/Future.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

/// What the run has found so far. True when the player has given the stage up, which the caller then carries out.
Future<bool> showStageState(StageStatePtr state, DisplayObjectContainer* container);

}  // namespace game
