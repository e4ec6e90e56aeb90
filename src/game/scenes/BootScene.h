#pragma once

#include "game/model/Prelude.h"
#include "orvel/core/scene/Scene.h"

namespace game {

/// The root scene: it loads what every screen needs.
class BootScene : public Scene {
public:
    BootScene();

private:
    Future<> updateInitialize1();
};

}  // namespace game
