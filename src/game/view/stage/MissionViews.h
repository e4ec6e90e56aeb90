#pragma once

#include <array>

#include "game/ui/widget/Labels.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

class Reward;

/// The icon and the name or amount of an item, a creature, gold or crystals. Null for any other reward, and for none.
Ref<IconLabel> createRewardLabel(const Reward* reward, int fontSize);

/// One mission over its reward. ShowMissionTask::refreshMissionInfoView fills it.
class MissionInfoView : public Sprite {
public:
    static constexpr double WIDTH = 286;
    static constexpr double HEIGHT = 38;

    MissionInfoView();

    Ref<TextField> tfName;
    Ref<TextField> labelBonus;
    /// For a reward that has no label.
    Ref<TextField> tfBonus;
    Ref<Image> label_clear;
    Ref<Sprite> rewardLabel;
};

class MissionWinView : public FramedWindow {
public:
    MissionWinView();

    std::vector<Ref<Image>> stars;
    std::array<Ref<MissionInfoView>, 3> infos;
};

}  // namespace game
