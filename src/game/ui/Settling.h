#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/DisplayObject.h"

namespace game {

/// Controls that arrive at the end of a show come under a finger that has been tapping to go on through it: they take
/// no tap until they have stood still this long with no tap on them, in seconds as the player meets them, whatever the
/// clock's speed.
inline constexpr double SETTLE_SECONDS = 0.4;

/// Makes `controls` touchable, and lays a cover over them that goes with them and takes every tap until SETTLE_SECONDS
/// have passed with none since `arrival`, their motion, has ended; none stands for one that has ended. A finger that
/// goes on tapping so keeps them covered. The back key still reaches them.
Future<> settleForTaps(DisplayObject& controls, Future<> arrival = {});

}  // namespace game
