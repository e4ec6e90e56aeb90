#pragma once

#include "game/task/ModalTask.h"
#include "game/view/stage/MissionViews.h"

namespace game {

class Stage;
struct Mission;

/// The missions of a stage, on the top layer until a tap: `make<ShowMissionTask>(stage)->start()`.
class ShowMissionTask : public ModalTask<> {
public:
    explicit ShowMissionTask(const Stage* shown) : ModalTask(nullptr), stage(shown) {}

    /// A star is white for a cleared mission, grey for an open one, and hidden beyond the missions.
    static void refreshClearStar(const std::vector<Ref<Image>>& stars, const std::vector<Mission>& missions);
    /// A stage's stars, and under them the button that opens this popup; nothing for a stage without missions.
    static void addStarsAndButton(Sprite* window, const Stage* stage, Point firstStar);
    /// Null empties the row.
    static void refreshMissionInfoView(MissionInfoView* row, const Mission* mission);

    const Stage* const stage;

protected:
    Future<> run() override;
};

}  // namespace game
