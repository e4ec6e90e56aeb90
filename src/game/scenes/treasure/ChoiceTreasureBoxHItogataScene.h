#pragma once

#include "game/model/treasure/TreasureBoxItem.h"
#include "game/scenes/picker/ChoiceMultiMembersScene.h"

namespace game {

/// Picks the creatures that are to unlock a box, and tells how long they would take.
class ChoiceTreasureBoxHItogataScene : public ChoiceMultiMembersScene {
public:
    ChoiceTreasureBoxHItogataScene(MemberList candidates, TreasureBoxItemPtr box);

private:
    int headerHeight() const override { return HintHeaderView::HEIGHT; }
    bool showBonusTime() const override { return true; }
    void addHeader() override;
    void refreshHeader() override;
    void refreshFinger() override;

    TreasureBoxItemPtr _treasureBoxItem;
    Ref<TextField> _tfChoicedNum;
    Ref<TextField> _tfTime;
    Ref<Image> _fingerAtOk;
};

}  // namespace game
