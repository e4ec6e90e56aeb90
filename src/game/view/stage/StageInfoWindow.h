#pragma once

#include "game/view/stage/TreasureStatusDisplay.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A stage or a town at a glance.
class StageInfoWindow : public FramedWindow {
public:
    static constexpr double BASE_HEIGHT = 92;
    static constexpr double TREASURE_LINE_HEIGHT = 23;

    /// A compact one has the treasure counts in its title row, and so no line for them.
    explicit StageInfoWindow(SpotPtr shown, bool isCompact = false);

    const SpotPtr spot;
    Ref<Image> label_clear;
    Ref<TextField> tfName;
    Ref<TextField> tfFloorNum;
    Ref<TextField> tfStamina;
    Ref<TextField> tfClearCount;
    Ref<TextField> tfAimLevel;
    Ref<TextField> tfClearBonus;
    Ref<TextField> labelBonusGet;
    Ref<TextField> tfBonusGet;
    Ref<TreasureStatusDisplay> treasureStatusDisplay;

private:
    void showStage(const Stage& stage);
    void showReward(const Stage& stage);
};

}  // namespace game
