#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

namespace game {

class MapEventScene;

/// The settings, on the top layer; over a map they also switch its fog. True when one was changed. Does not save.
Future<bool> showConfigWindow(MapEventScene* map = nullptr);

}  // namespace game
