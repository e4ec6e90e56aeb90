/*
 * Runs the command input of a turn and reports the player's decision through one future.
 * startSelectActions opens the controls and waits; a button, the portrait or a tapped enemy leads
 * to endSelectActions, which closes them and completes the future. Fighting takes a detour through
 * choiceHelper and may come back without a result, in which case the same input opens again.
 * _selectCompleter is the shared state that tells whether an input is open.
 */
#include "game/scenes/battle/ui/BattleUi.h"

#include "game/model/flag/TutorialHelper.h"
#include "game/model/party/MemberParty.h"
#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/battle/ui/UiChoiceActionHelper.h"
#include "game/scenes/battle_test/BattleTest.h"
#include "game/service/BattleService.h"
#include "game/task/companion/PirukeWindowTasks.h"
#include "game/task/member/ShowStatusDetailWindowTask.h"
#include "game/ui/widget/ToggleButton.h"

namespace game {

// The order matters: the touch quads read the slots of headerStatus, and the speed button may take
// its height from the action bar, so both are placed first.
BattleUi::BattleUi(BattleScene* scene, NWBattleSceneView* layout) : view(layout), _scene(scene) {
    headerStatus = make<BattleStatusSet>(view->StatusComponentView_, $battle().memberParty->members());
    view->StatusComponentView_->setY(BattleLayout::statusTop());
    view->battle_message_bg->setY(view->battle_message_bg->y() + BattleLayout::screenTop());
    view->tfMessage->setY(view->tfMessage->y() + BattleLayout::screenTop());
    message = make<BattleMessage>(view->tfMessage, view->battle_message_bg, view);
    message->setVisible(false);

    addStatusTouchQuads();
    $(view->BattleActionButtons_).y(BattleLayout::statusTop() + BattleLayout::STATUS_COMPONENT_HEIGHT).visible(false);
    wireActionBar();
    addBattleSpeedButton();
    choiceHelper = make<UiChoiceActionHelper>(scene, this);
}

bool BattleUi::isCheerLessonDue() {
    return TutorialHelper::needPirukeHelperTutorial() && BattleScene::hasCompanion();
}

void BattleUi::addStatusTouchQuads() {
    _statusTouchQuads = $(make<Sprite>()).y(BattleLayout::statusTop()).untouchable().addTo(view);
    for (const StatusHeaderSet* slot : headerStatus->statusSet) {
        // A slot without a member gets no quad, as there is no detail window to open for it.
        if (!slot->member) continue;
        const auto showDetail = [member = slot->member] {
            make<ShowStatusDetailWindowTask>($o()->topLayer(), member)->start();
        };
        const TextField& name = *slot->column.tfName;
        $(make<TransparentTouchQuad>(name.width(), 64)).x(name.x()).onPush(this, showDetail).addTo(_statusTouchQuads);
    }
}

void BattleUi::wireActionBar() {
    const BattleActionButtons& bar = *view->BattleActionButtons_;
    // No target is chosen yet here, unlike a tap on an enemy, which passes that enemy to fight.
    bar.BattleStartButton_->sigPush.add(this, [this] { fight(nullptr); });
    bar.BattleStatusButton_->sigPush.add(this, [this] { endSelectActions(BattleInputResult::SELECT_AUTO); });
    bar.BattleEscapeButton_->sigPush.add(this, &BattleUi::onPushEscape);
    bar.ItemButton_->sigPush.add(this, &BattleUi::onPushItemButton);
    bar.BattleMenuButton_->sigPush.add(this, &BattleUi::onPushMenuButton);
}

Future<BattleInputResult> BattleUi::startSelectActions() {
    const Future<BattleInputResult> answer = _selectCompleter.emplace().future();
    // Read once, so that the end of the wait undoes just what was set up, even if the lesson is no
    // longer due by then.
    const bool isCheerLesson = isCheerLessonDue();
    battleSpeedButton->setVisible(false);
    view->BattleActionButtons_->setVisible(true);
    setMainUiTouchable(!isCheerLesson);
    // Has to follow setMainUiTouchable, which also switches the status quads and the portrait.
    // During the lesson that call turns everything off, and these lines turn the status and the
    // portrait back on.
    setStatusTouchable(true);
    _scene->pirukeAnime->setTouchable(true);
    _scene->pirukeAnime->sigPush.add(this, &BattleUi::onPushPirukeAnime);
    _scene->showPronounceWindow();
    if (isCheerLesson) _scene->showPirukeHelpFinger();

    Ref<TextButton> btnResetAtBattleTest;
    if (BattleTest::isTesting() && !isCheerLesson) {
        btnResetAtBattleTest = $(make<SmallTextButton>("リセット")).pos(232, 100).addTo(_scene);
        btnResetAtBattleTest->sigPush.add(this, [this] { _scene->controller->stopTestRun(true); });
    }
    const bool slides = BattleLayout::slideInput() && !isCheerLesson;
    if (slides) slideScene(-BattleLayout::ACTION_BUTTON_HEIGHT);

    const BattleInputResult result = co_await answer;
    _scene->removeChild(btnResetAtBattleTest);
    // The slide back is awaited, so the caller gets the result once the scene is in place again.
    // The slide at the opening is not, and input is accepted while it runs.
    if (slides) co_await slideScene(0);
    co_return result;
}

void BattleUi::endSelectActions(BattleInputResult result) {
    // The first decision wins: with the completer gone, a late call changes nothing.
    if (!_selectCompleter) return;
    view->BattleActionButtons_->setVisible(false);
    battleSpeedButton->setVisible(result != BattleInputResult::SELECT_PIRUKE_SKILL);
    _scene->hidePronounceWindow();
    setMainUiTouchable(false);
    setStatusTouchable(false);
    _scene->pirukeAnime->sigPush.removeAll();
    // The member is emptied before complete() is called, so whoever is woken by the result finds
    // no input open.
    std::exchange(_selectCompleter, std::nullopt)->complete(result);
}

/// The portrait keeps its place on the screen.
Future<> BattleUi::slideScene(double sceneY) {
    OJuggler* clock = $o()->juggler();
    // The two moves cancel out: with the scene at -50 the portrait goes to portraitY() + 50. Both
    // take 0.2 seconds, so waiting for the scene's tween is enough.
    clock->otween(_scene->pirukeAnime, 0.2, Easing::EASE_OUT).y(BattleLayout::portraitY() - sceneY).play();
    return clock->otween(_scene, 0.2, Easing::EASE_OUT).y(sceneY).play();
}

void BattleUi::setStatusTouchable(bool touchable) {
    _statusTouchQuads->setTouchable(touchable);
    _scene->setTouchableStateIcons(touchable);
}

// Switches the status quads too, but not the state icons. A caller that wants the status to stay
// open calls setStatusTouchable(true) afterwards, as fight does.
void BattleUi::setMainUiTouchable(bool touchable) {
    view->BattleActionButtons_->setTouchable(touchable);
    _scene->pirukeAnime->setTouchable(touchable);
    _statusTouchQuads->setTouchable(touchable);

    Space& space = *_scene->space;
    // Removed in both cases, so that enabling twice in a row cannot leave two listeners that each
    // start a fight.
    space.sigSelectEnemySprite.remove(this);
    if (!touchable) return space.makeDisableTouchQuad();
    space.makeEnableTouchQuad();
    space.sigSelectEnemySprite.add(this, [this](const EnemySprite* sprite) { fight(sprite->enemy); });
}

Future<> BattleUi::fight(EnemyPtr firstTarget) {
    view->BattleActionButtons_->setVisible(false);
    setMainUiTouchable(false);
    setStatusTouchable(true);
    _scene->space->showEnemyNameAndGuage();
    _scene->hidePirukeAnime();
    _scene->hidePronounceWindow();

    // The completer stays pending during the choice. On false the bar, the touch input and the
    // pronounce window come back, and the player can pick another command for the same future.
    const bool isComplete = co_await choiceHelper->choice(firstTarget);

    _scene->showPirukeAnime();
    _scene->space->hideEnemyNameAndGuage();
    if (isComplete) co_return endSelectActions(BattleInputResult::SELECT_FIGHT);
    view->BattleActionButtons_->setVisible(true);
    setMainUiTouchable(true);
    _scene->showPronounceWindow();
}

void BattleUi::onPushEscape() {
    if ($battle().disableEscape)
        VelquinUi::showAlert("逃げれません。");
    else
        endSelectActions(BattleInputResult::SELECT_ESCAPE);
}

Future<> BattleUi::onPushPirukeAnime() {
    // Declining leaves the input just as it was, still open.
    if (!co_await make<ConfirmUsePirukeSkillTask>()->start()) co_return;
    _scene->pirukeAnime->playWait();
    _scene->hidePirukeHelpFinger();
    endSelectActions(BattleInputResult::SELECT_PIRUKE_SKILL);
}

}  // namespace game
