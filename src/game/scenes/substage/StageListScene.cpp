/*
 * Lists the stages of one sub-stage type and keeps that list current when the player comes back
 * from a stage. fillRows() serves both the first build and the later refresh, and returns only the
 * rows it had to create, which popIn() then brings in with a motion. Leaving in either direction
 * stores the scroll position, which initialize() restores. On activation the scene may also
 * explain the type and start a tutorial.
 */
#include "game/scenes/substage/StageListScene.h"

#include "game/model/flag/TutorialHelper.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/SubStageType.h"
#include "game/model/stage/SubStageUnlockChecker.h"
#include "game/scenes/prepare/ReadyAdventureScene.h"
#include "game/scenes/substage/TutorialTrainingLoadTask.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr double FIRST_STAGE_ROW_Y = 30;
constexpr double STAGE_ROW_PITCH = 60;

}  // namespace

Future<> StageListScene::load() {
    // An atlas that is already loaded is not loaded again; the scene still gets a future to wait
    // for.
    return Atlas_menu::assets() ? Futures::later() : Future<>(Atlas_menu::load());
}

void StageListScene::initialize() {
    SubStageListScene::initialize();
    fillRows();
    // The height is set before the stored position is restored, so that the list already has its
    // full range to scroll in.
    list->contentHeight = STAGE_ROW_PITCH * std::ssize(_buttons) + 120;
    list->setVerticalScrollPosition(UserData::current().getSubStageListScrollPosition(_subStageType->stageTag));
    addHeading();
    // This runs at every activation, not just the first. The flag and the checks in
    // explainIfNeeded() keep the help and the tutorial from repeating.
    sigActive.add(this, &StageListScene::explainIfNeeded);
}

void StageListScene::addHeading() {
    const double top = GlobalHeader::HEIGHT - ScreenResolutionUtil::offsetY();
    $quad(320, 26, UiColors::BAND).alpha(0.85).y(top).untouchable().addTo(this);  // The rows scroll under it.
    $(make<CaptionBar>(_subStageType->name)).y(top + 6).untouchable().addTo(this);
    $btn(Atlas_component_new::info_ball0000(), "help", {20, 20, 20, 20})
        .pos(296, top + 6)
        .onRButtonTouch(this, &StageListScene::showHelp)
        .addTo(this);
}

// ---- Rows

StageListScene::Rows StageListScene::fillRows() {
    Rows added;
    for (std::size_t index = 0; index < _stages.size(); ++index) {
        // Existing buttons are reused in place, and one is made only past the last. With 3 buttons
        // and 5 stages, the first three are shown anew, and the others are created at y = 30 + 60
        // * 3 = 210 and at 270.
        if (index == _buttons.size()) {
            _buttons.push_back($(make<StageInfoButton>())
                                   .pos(ROW_X, FIRST_STAGE_ROW_Y + STAGE_ROW_PITCH * std::ssize(_buttons))
                                   .onPush(this, &StageListScene::onPushStageButton)
                                   .addTo(list));
            added.push_back(_buttons.back());
        }
        _buttons[index]->show(_stages[index]);
    }
    return added;
}

void StageListScene::onTransition(Scene* from) {
    SubStageListScene::onTransition(from);
    // Pushing a stage button sets the flag; without it the rows from initialize() stand.
    if (!_needRefresh) return;
    _stages = $master().getStage(_subStageType->stageTag);
    const Rows added = fillRows();
    list->contentHeight = STAGE_ROW_PITCH * std::ssize(_buttons) + 100;
    if (!added.empty()) popIn(added);
    // The player sees them here, so the world map need not announce them.
    SubStageUnlockChecker::instance().refreshLastSubStage();
}

// The rows come by value because the caller does not wait: the coroutine needs its own copy after
// onTransition() has returned.
Future<> StageListScene::popIn(Rows rows) {
    OJuggler* clock = $o()->juggler();
    // Touch stays off until the last motion ends, so no row can be pushed while the list scrolls
    // and the new rows are still hidden.
    setTouchable(false);
    for (const auto& row : rows) row->setAlpha(0);
    // The list stops 30 short of its end, but not above its start: a maximum of 200 gives 170, and
    // one of 20 gives 0.
    const int end = toInt32(std::max(0.0, list->maxVerticalScrollPosition() - 30));
    clock->otween(list, 0.5, Easing::EASE_OUT)
        .animate(&Scroller::verticalScrollPosition, &Scroller::setVerticalScrollPosition, end)
        .play();
    // The wait outlasts the scroll of 0.5 seconds, so the rows appear in a list at rest.
    co_await clock->delay(0.8);

    std::vector<Future<>> motions;
    for (const auto& row : rows) {
        row->centerPivot();
        row->setScale(0);
        motions.push_back(clock->otween(row, 0.4).alpha(1).play());
        motions.push_back(clock->otween(row->upSprite(), 1, Easing::EASE_OUT_BOUNCE).scale(1).play());
    }
    // The motions were started together, so the wait is as long as the longest, 1 second.
    co_await Futures::parallel(motions);
    setTouchable(true);
}

// ---- Leaving

void StageListScene::onPushStageButton(SpriteButton* button) {
    _needRefresh = true;
    $o()->container()
        ->pushScene<ReadyAdventureScene>(SlideTransition::rightToLeft(0.3), as<StageInfoButton>(button)->stage)
        .then(this, [this] { saveScrollPosition(); });
}

void StageListScene::onReturnPushed() {
    $o()->container()->popScene(SlideTransition::leftToRight(0.3)).then(this, [this] { saveScrollPosition(); });
}

// Both ways out call this, one towards a stage and one back, and it saves at once.
void StageListScene::saveScrollPosition() {
    UserData::current().setSubStageListScrollPosition(_subStageType->stageTag, list->verticalScrollPosition());
    $userData().save();
}

// ---- Explaining

Future<> StageListScene::explainIfNeeded() {
    if (UserData::current().gflags.get(_subStageType->firstExplainFlag)) {
        co_await Futures::later();
    } else {
        co_await showHelp();
        // The flag is set only after the help has been closed, so help that was cut short is shown
        // again.
        UserData::current().gflags.set(_subStageType->firstExplainFlag);
    }
    // A finger already on the screen means that the tutorial has run in this scene. The tutorial
    // belongs to one stage tag only.
    if (finger || _subStageType->stageTag != "training_load" || !TutorialHelper::needSubStageTutorial()) co_return;
    co_await make<TutorialTrainingLoadTask>(this)->start();
    showFinger({138, 72});
}

Future<> StageListScene::showHelp() {
    return VelquinUi::showAlert(_subStageType->detailHelp, true, "OK", _subStageType->name + "とは？");
}

}  // namespace game
