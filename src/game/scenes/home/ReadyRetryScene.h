#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/SceneData.h"

namespace game {

/// A moment of black between a result and a fresh home room.
class ReadyRetryScene : public RpgVelquinBaseScene {
public:
    explicit ReadyRetryScene(HomeRoomData data) : _data(data) {}

    bool globalTabVisible() const override { return false; }
    void initialize() override;

private:
    void next();

    HomeRoomData _data;
};

}  // namespace game
