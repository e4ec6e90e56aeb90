/*
 * Shows how many kinds of job have been evolved into, above a grid with one tile for each
 * high-class job. Pushing a tile runs a dry run over that job's recipes. If some creature gives a
 * result, the list of those results opens; otherwise an alert names the jobs that the evolution
 * starts from.
 */
#include "game/scenes/fusion/evolution/HighClassJobListScene.h"

#include "game/model/evolution/Evolution.h"
#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/scenes/fusion/SelectGattaiTypeSceneView.h"
#include "game/scenes/fusion/evolution/EvolutionListScene.h"
#include "game/scenes/zukan/JobButton.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Headers.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {

void HighClassJobListScene::initialize() {
    constexpr int COLUMNS = 3;
    constexpr double COLUMN_PITCH = JobButton::WIDTH + 10;
    constexpr double ROW_PITCH = 86;

    const auto list = addChild(make<ScrollList>(GlobalHeader::areaBelow()));
    list->nextY = 10;
    list->addRow(createExplainUnlockHeroWinView(), 120, 10);
    list->addRow(make<CaptionBar>("上級ジョブ"), CaptionBar::HEIGHT, 0);
    const auto layers = list->addChild(make<JobButtonLayers>());
    int column = 0;
    // Tiles fill rows of three. nextY moves on only when a row is full, so it stays at the top of
    // an unfinished last row. With sixteen tiles it advances five times, and the last tile stands
    // alone on the sixth row.
    for (const Job* job : JobHelper::HIGH_CLASS_JOBS()) {
        const auto tile = make<JobButton>(job, /*forceShow=*/false, /*showLockIcon=*/false, /*showNewLabel=*/false);
        $(tile).pos(9 + COLUMN_PITCH * column, list->nextY).onPush([job] { onPushJobButton(job); });
        tile->initialize(layers);
        column = (column + 1) % COLUMNS;
        if (column == 0) list->nextY += ROW_PITCH;
    }
    // Covers an unfinished last row, which has not been counted yet, and leaves space to scroll
    // past the tiles.
    list->nextY += 200;

    const auto button = addReturnButton(this, SlideTransition::leftToRight(0.3));
    // Lifted by the height of the global tab, which this scene keeps visible.
    button->setY(button->y() - GlobalTab::HEIGHT);
}

Ref<Sprite> HighClassJobListScene::createExplainUnlockHeroWinView() const {
    constexpr int NEEDED = JobHelper::NEED_JOB_NUM_UNLOCK_HERO;
    const auto window = make<FramedWindow>(300, 110, "進化させたジョブの種類数");
    const std::string progress = fmt::format("{} / {}", _doneEvolutionNum, NEEDED);
    $(make<HighClassJobGauge>(_doneEvolutionNum, progress)).pos(59, 38).addTo(window);
    window->addMessage(fmt::format("{}種の上級ジョブに進化すると、\n勇者と賢者に進化できるようになります。", NEEDED),
                       62, 12, HAlign::CENTER);
    return window;
}

void HighClassJobListScene::onPushJobButton(const Job* job) {
    const std::vector<const Evolution*> evolutions = EvolutionHolder::getEvolutionByJob(job);
    // The results are worked out before the push and moved into the new scene, so that scene is
    // not opened with an empty list.
    if (auto results = EvolutionListScene::testAllEvolution(evolutions); !results.empty()) {
        $o()->container()->pushScene<EvolutionListScene>(SlideTransition::rightToLeft(0.3), std::move(results), job);
        return;
    }
    std::string baseJobs;
    // Collects the base jobs of every recipe for this job, each in its own brackets and with
    // nothing between them.
    for (const Evolution* recipe : evolutions)
        for (const Job* base : recipe->baseJobs) baseJobs += "「" + base->displayName + "」";
    VelquinUi::showAlert(
        fmt::format("{0}に進化転職できるヒトガタを持っていません。\n{1}が、{0}に進化転職することができます。",
                    job->displayName, baseJobs));
}

}  // namespace game
