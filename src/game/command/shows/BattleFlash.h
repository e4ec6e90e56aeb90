#pragma once

#include "game/model/Prelude.h"
#include "orvel/animation/OJuggler.h"
#include "platform/display/Quad.h"

namespace game {

class MapEventScene;

/// How a battle begins: the music stops, and the screen turns white and then black. Gives the cover, which lies on the
/// top layer until the caller removes it.
Future<Ref<Quad>> flashIntoBattle(MapEventScene& scene, Ref<OJuggler> clock);

}  // namespace game
