#pragma once

#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/view/ui/FacedButton.h"

namespace game {

/// Opens the candidates of a box. Its touch area is larger than its face.
class KohoItemButton : public TextButtonES {
public:
    KohoItemButton();
};

/// What a box from one stage can give, group by group, with the chances.
class CandidatesItemScene : public RpgVelquinBaseScene {
public:
    static void open(const ItemInfoTreasureBox& box, int stageId);

    CandidatesItemScene(const ItemInfoTreasureBox* box, int stageId) : _box(box), _stageId(stageId) {}

    bool globalTabVisible() const override { return false; }
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }
    void initialize() override;

private:
    const ItemInfoTreasureBox* _box;
    int _stageId;
};

}  // namespace game
