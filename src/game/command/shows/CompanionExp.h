#pragma once

#include "game/model/Prelude.h"
#include "orvel/core/scene/Scene.h"

namespace game {

/// Adds the experience at once, and shows the bar filling. Only a level-up gives something to wait for.
Future<> giveCompanionExp(Scene& scene, int exp);

}  // namespace game
