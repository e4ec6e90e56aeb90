#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/world/SpotInfoDisplay.h"

namespace game {

/// The world map's spot panel as a screen of its own, for a sub-stage.
class ReadyAdventureScene : public RpgVelquinBaseScene {
public:
    explicit ReadyAdventureScene(const Stage* stage) : _nextStage(stage) {}

    void initialize() override;
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }

private:
    const Stage* const _nextStage;
    Ref<SpotInfoDisplay> _display;
    bool _hasBeenActive = false;
};

}  // namespace game
