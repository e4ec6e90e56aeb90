/*
 * Shows a stage's missions with their rewards and marks the cleared ones from the current user
 * data. The static helpers also serve other windows: they draw the stars with the button that
 * opens this popup, and fill a single mission row. Nothing here listens for changes, so a view
 * shows the state at its last refresh.
 */
#include "game/task/stage/ShowMissionTask.h"

#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/ui/Ui.h"

namespace game {

// The lists may differ in length. With three stars and two missions, stars 0 and 1 are coloured
// and star 2 is hidden.
void ShowMissionTask::refreshClearStar(const std::vector<Ref<Image>>& stars, const std::vector<Mission>& missions) {
    constexpr std::uint32_t UNEARNED = 0x505050;
    for (std::size_t index = 0; index < stars.size(); ++index) {
        stars[index]->setVisible(index < missions.size());
        if (index < missions.size())
            stars[index]->setColor(UserData::current().isClearedMission(missions[index]) ? 0xFFFFFF : UNEARNED);
    }
}

// The button keeps the plain stage pointer for later, so the stage must outlive the window.
void ShowMissionTask::addStarsAndButton(Sprite* window, const Stage* stage, Point firstStar) {
    if (stage->missions.empty()) return;
    std::vector<Ref<Image>> stars;
    for (const double offset : {0, 18, 36})
        stars.push_back(
            $icon(Atlas_component_new::icon_star0000(), 16).point(firstStar + Point{offset, 0}).addTo(window));
    refreshClearStar(stars, stage->missions);

    const TexturePtr face = Atlas_component_new::medal_list_button0000();
    // The third star begins at 36 and is 16 wide, so 52 is its right edge; the button is aligned
    // to that whatever its width.
    $btn(face, "missions")
        .point(firstStar + Point{52 - face->width(), 20})
        .onRButtonTouch([stage] { make<ShowMissionTask>(stage)->start(); })
        .addTo(window);
}

// Rows are used again for other missions, so the old reward label is taken away first and each
// field is set anew. Otherwise a former mission's reward would stay in view.
void ShowMissionTask::refreshMissionInfoView(MissionInfoView* row, const Mission* mission) {
    if (row->rewardLabel) std::exchange(row->rewardLabel, nullptr)->removeFromParent(true);
    row->tfName->setVisible(mission != nullptr);
    row->labelBonus->setVisible(mission != nullptr);
    row->tfBonus->setVisible(false);
    row->label_clear->setVisible(mission && UserData::current().isClearedMission(*mission));
    if (!mission) return;

    row->tfName->setText(mission->createDisplayText());
    // A reward without a label of its own is written as text, and a mission without a reward shows
    // neither.
    if (const Ref<Sprite> label = createRewardLabel(mission->reward.get(), 12)) {
        row->rewardLabel = $(label).pos(44, 18).addTo(row);
    } else if (mission->reward) {
        row->tfBonus->setText(mission->reward->displayText());
        row->tfBonus->setVisible(true);
    }
}

Future<> ShowMissionTask::run() {
    // The quad covers the whole screen and lies beneath the window, so a tap on it closes the
    // popup, as the back key does.
    closeOn(show(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad(0x000000, 0.6))->sigPush);
    closeOnBackKey();
    const auto window = show($(make<MissionWinView>()).pos(5, 125).get());
    // Rows beyond the last mission get null and are emptied.
    for (std::size_t index = 0; index < window->infos.size(); ++index)
        refreshMissionInfoView(window->infos.at(index),
                               index < stage->missions.size() ? &stage->missions[index] : nullptr);
    refreshClearStar(window->stars, stage->missions);
    co_await answer();
}

}  // namespace game
