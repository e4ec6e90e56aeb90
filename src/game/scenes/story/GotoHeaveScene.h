#pragma once

#include "game/display/anim/AnimHelper.h"
#include "game/scenes/RpgVelquinBaseScene.h"

namespace game {

/// The fallen hero's soul rises to the god's room.
class GotoHeaveScene : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }

    Future<> load() override;
    void initialize() override;
    void finalize() override;

private:
    void next();

    Ref<AnimHelper> _anim;
};

}  // namespace game
