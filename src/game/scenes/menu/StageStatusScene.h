#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"

namespace game {

/// Every stage and town that the player has reached, with what is left to find there.
class StageStatusScene : public RpgVelquinBaseScene {
public:
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }
};

}  // namespace game
