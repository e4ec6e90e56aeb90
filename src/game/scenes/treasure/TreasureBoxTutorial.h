#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"

namespace game {

/// The guide's closing words over the first box that is being unlocked. They lead back to the home room.
Future<> explainWaitingForBox(Ref<Scene> scene);

}  // namespace game
