#pragma once

#include "game/model/stage/StageState.h"
#include "game/view/stage/MissionViews.h"
#include "game/view/ui/Buttons.h"

namespace game {

/// What a run has brought: after a clear or a suspension, or so far.
class StageClearWindow : public FramedWindow {
public:
    /// Where the window waits above the screen, before it drops in and after it leaves.
    static constexpr double HIDDEN_Y = -370;

    StageClearWindow(const StageState& run, bool isClear, bool showMission);

    Ref<TextField> tfStageName;

private:
    void addSection(const std::string& heading, double y);
    void addFinds(const std::vector<Ref<Sprite>>& labels);
};

/// Names the mission whose reward is being shown.
class MissionClearWinView : public FramedWindow {
public:
    MissionClearWinView() : FramedWindow(310, 52) {}

    const Ref<MissionInfoView> info1 = $(make<MissionInfoView>()).pos(PADDING, 9).addTo(this);
};

/// One reward under a title.
class RewardWindow : public FramedWindow {
public:
    static constexpr int HEIGHT = 150;

    RewardWindow(const std::string& title, const Reward& reward);

    Signal<> sigOk;
};

}  // namespace game
