#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

/// What the run has found so far, without the button that gives the stage up.
Future<> showFoundItems(DisplayObjectContainer* container);
/// After a defeat: for a reward video, the player may keep one of the things found. True when one was kept.
Future<bool> pickItemWhenGameOver(DisplayObjectContainer* container);

}  // namespace game
