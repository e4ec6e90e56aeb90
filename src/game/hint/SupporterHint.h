#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

namespace game {

/// Opens the page about supporters on the top layer, and completes when it has been closed.
Future<> showSupporterHint();

}  // namespace game
