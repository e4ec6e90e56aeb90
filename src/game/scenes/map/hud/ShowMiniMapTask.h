#pragma once

#include "game/task/ModalTask.h"

namespace game {

class MapEventScene;

/// The scene's mini map, framed over a backdrop, until the player goes back.
class ShowMiniMapTask : public ModalTask<> {
public:
    explicit ShowMiniMapTask(MapEventScene* scene);

private:
    Future<> run() override;

    WeakRef<MapEventScene> _scene;
};

}  // namespace game
