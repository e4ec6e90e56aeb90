#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"

namespace game {

class SpotInfoDisplay;
class Stage;

/// The world map's spot panel as a screen of its own, for a sub-stage.
class ReadyAdventureScene : public RpgVelquinBaseScene {
public:
    explicit ReadyAdventureScene(const Stage* stage) : _nextStage(stage) {}

    void initialize() override;
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }

private:
    const Stage* const _nextStage;
    bool _hasBeenActive = false;
};

}  // namespace game
