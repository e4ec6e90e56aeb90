#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

namespace game {

class MapEventScene;

/// The choice between two floors. Completes when the warp to the next one has begun, or the stage has been interrupted.
Future<> showIntermission(MapEventScene* scene, int direction);

}  // namespace game
