#pragma once

#include "game/model/world/Spot.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/view/ui/ScrollList.h"

namespace game {

/// Every stage and town that the player has reached, with what is left to find there.
class StageStatusScene : public RpgVelquinBaseScene {
public:
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }

    void initialize() override;

private:
    void addMainStages();
    void addTowns();
    void addSubStages();
    void addCaption(const std::string& text);
    void addStageRow(const Stage& stage);
    Ref<Sprite> addSpotRow(const SpotPtr& spot, const std::string& name, double nameWidth, double touchWidth);
    void hideRowsOutOfSight();

    Ref<ScrollList> _list;
    std::vector<Ref<Sprite>> _rows;
};

}  // namespace game
