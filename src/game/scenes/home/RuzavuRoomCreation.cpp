// The home room's road from the main button to the slot.

#include "game/display/DravoniFadeTransition.h"
#include "game/display/text/SequentialShowTextHelper.h"
#include "game/model/DebugConfig.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/util/TextConverter.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/home/RoomPrompts.h"
#include "game/scenes/home/RuzavuRoomScene.h"
#include "game/scenes/home/input/NameCheck.h"
#include "game/scenes/home/show/StartVelquinTask.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/task/popup/LimitAlertTasks.h"
#include "game/task/popup/PresentBallWindowTask.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Settling.h"
#include "game/ui/Ui.h"
#include "kestrun/native/NativeUi.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

// Read from the record at each call. It shortens the waits and the zoom, and speeds up the shared
// juggler during the show.
bool isFastCreation() {
    return UserData::current().isWorkingFastVelquin();
}

}  // namespace

// ---- Into the name input

void RuzavuRoomScene::onStartVelquin() {
    const UserData& record = UserData::current();
    // With a limit of 30, the thirtieth member already blocks the next. The test comes before
    // anything is hidden or disabled, so after the alert the room is still as it was.
    if (record.memberNum() >= record.memberLimit) {
        make<ShowAlertOverMemberLimitWindowTask>(this)->start();
        return;
    }
    sideButtons->setVisible(false);
    // Keeps a second tap from starting another input during the zoom. bringBackMainButton enables
    // it again.
    view->btnPlease->setIsEnable(false);
    startVelquinInput("ヒトガタに名前をつけてよ。フフフ…");
}

Future<> RuzavuRoomScene::startVelquinInput(std::string serifuBeforeVelquin) {
    GlobalTab::instance()->hide();
    GlobalHeader::instance()->hide();
    // Set before the first wait, because noticeAndPrompt tests it to keep its offers away from an
    // input that has begun.
    _zoomed = true;
    co_await zoomUp(isFastCreation() ? 0.3 : 1.4);
    // Not awaited: the god's line and the name balloons run side by side.
    askForName(std::move(serifuBeforeVelquin));
    if (UserData::current().enableRandomName) offerNameBalloons();
}

Future<> RuzavuRoomScene::zoomUp(double seconds) {
    const Point centre{ScreenResolutionUtil::VIEWPORT_WIDTH / 2.0, CrystalBallView::INPUT_PIVOT_Y};
    // Pivot and position are the same point, so at scale 1 the picture does not jump and the zoom
    // grows from there.
    $(view).pivot(centre.x, centre.y).point(centre);
    return juggler()->otween(view, seconds, Easing::EASE_OUT).scale(CrystalBallView::INPUT_SCALE).play();
}

Future<> RuzavuRoomScene::askForName(std::string line) {
    // In fast mode the balloon and its whole line appear at once; otherwise the input waits until
    // the line has been spelled out.
    if (isFastCreation()) {
        ruzavuUi->showFukidashi(/*immediately=*/true);
        ruzavuUi->fukidashi->tfExplain->setText(line);
    } else {
        co_await ruzavuUi->showFukidashi();
        co_await make<SequentialShowTextHelper>(ruzavuUi->fukidashi->tfExplain, 0)->startShowing(line);
        co_await wait(0.1);
    }
    showInputView();
    co_await juggler()->otween(view->btnPlease, 0.3).alpha(0).play();
    view->btnPlease->setVisible(false);
}

void RuzavuRoomScene::showInputView() {
    // During the first lesson the panel is made without the means to cancel.
    _input = addChild(make<NameInputPanel>(/*canCancel=*/!isFirstLesson()));
    // The buttons come into the balloon that the player has been tapping to go on through the god's talk.
    settleForTaps(*_input->inputView);
    _input->stName->refreshStageText();
    _input->inputView->ButtonOk_->sigPush.add(this, &RuzavuRoomScene::checkAndStartVelquin);
    _input->inputView->ButtonCancel_->sigPush.add(this, &RuzavuRoomScene::closeInputView);
    _input->sigChangeBall.add(this, &RuzavuRoomScene::refreshBall);
}

Future<> RuzavuRoomScene::offerNameBalloons() {
    // Remembers the count at the start. If the player closes the input and opens another during
    // the wait, _input is set again, but the count has changed, so this older call still knows
    // that its input has gone.
    const auto isClosed = [this, closedBefore = _closedInputs] { return _closedInputs != closedBefore; };
    co_await wait(isFastCreation() ? 0.01 : 0.75);
    if (isClosed()) co_return;

    _nameBalloonManager = make<NameBalloonManager>(this);
    const std::string name = co_await _nameBalloonManager->start();
    if (!_input) co_return;
    _input->stName->fillIn(name);
    // The chosen name stays on view for 0.8 s, and the player cannot change it or push a button
    // meanwhile.
    _input->setTouchable(false);
    co_await wait(0.8);
    // Touches come back only after a refusal. On success checkAndStartVelquin has already removed
    // the panel, and _input is null.
    if (!isClosed() && !checkAndStartVelquin()) _input->setTouchable(true);
}

// ---- Back to the idle room

void RuzavuRoomScene::closeInputView() {
    removeInputView();
    zoomOutAndCancel();
}

// Needs an open input. Both ways out of it, cancelling and creating, pass through here.
void RuzavuRoomScene::removeInputView() {
    // Tells offerNameBalloons, which may still be waiting, that its input has ended.
    ++_closedInputs;
    _input->stName->disposeStageText();
    std::exchange(_input, nullptr)->removeFromParent();
    ruzavuUi->hideFukidashi();
    if (_nameBalloonManager) std::exchange(_nameBalloonManager, nullptr)->fadeOutAndRemove();
}

Future<> RuzavuRoomScene::zoomOutAndCancel() {
    // Cleared before the header and tab return, since globalHeaderVisible and globalTabVisible
    // depend on it.
    _zoomed = false;
    bringBackMainButton();
    co_await juggler()->otween(view, 0.8, Easing::EASE_OUT).scale(1).play();
    // At scale 1 the equal pivot and position cancel out, so both can go back to zero without a
    // visible jump.
    $(view).pivot(0, 0).pos(0, 0);
    view->btnPlease->setTouchable(true);
    sideButtons->show();
}

Future<> RuzavuRoomScene::bringBackMainButton() {
    juggler()->removeTweens(view->btnPlease);  // It may still be fading out.
    view->btnPlease->setIsEnable(true);
    // Untouchable until zoomOutAndCancel ends. The wait of 0.4 s and the fade of 0.4 s together
    // match its zoom of 0.8 s.
    $(view->btnPlease).alpha(0).visible(true).untouchable();
    co_await wait(0.4);
    juggler()->otween(view->btnPlease, 0.4).alpha(1).play();
    GlobalTab::instance()->show();
    GlobalHeader::instance()->show();
}

// ---- The creation

bool RuzavuRoomScene::checkAndStartVelquin() {
    // Copied out here, as the field is disposed before the creation begins.
    const std::string inputedName = TextConverter::toHankakuCase(_input->stName->text());
    const int ballId = UserData::current().currentCrystalBallId;
    if (const auto refusal = NameCheck::refuseCreature(inputedName, ballId)) {
        NameCheck::tell(*refusal);
        return false;
    }
    if (const int itemId = CrystalBall::getItemId(ballId); UserData::current().getItemNum(itemId) <= 0) {
        NameCheck::tell(CrystalBall::getItemInfo(ballId)->name + "を持っていません");
        // The offer runs on its own after the message. The answer is false even if the player then
        // gets a ball, and the name has to be confirmed again.
        if (RoomPrompts::canPresentBall()) offerBallPresent(itemId);
        return false;
    }
    removeInputView();
    zoomUpAndDark(ballId, inputedName);
    return true;
}

Future<> RuzavuRoomScene::offerBallPresent(int itemId) {
    // Nothing else may begin, a second offer included, until this one is answered.
    const Ref<Quad> shield = addChild(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad());
    co_await wait(0.6);
    shield->removeFromParent();
    // The input may have closed during the wait, and then there is nothing to offer the ball for.
    if (!_input) co_return;

    // The native field would lie over the window, and forgets its text during the video.
    const Ref<NameInputPanel> input = _input;
    // Writes the typed text back into the field before its native part is removed, so that
    // refreshStageText can show it again afterwards.
    input->stName->setText(input->stName->text());
    input->stName->removeStageText();
    input->stName->setVisible(false);
    const bool isGiven = co_await make<PresentBallWindowTask>(this, itemId)->start();
    input->stName->setVisible(true);
    input->stName->refreshStageText();
    if (isGiven) input->refreshBall();
}

Future<> RuzavuRoomScene::zoomUpAndDark(int ballId, std::string inputedName) {
    constexpr double FAST_SPEED = 4;
    view->setPivotY(view->pivotY() + CrystalBallView::CREATION_PIVOT_SHIFT);
    // Moving the pivot alone would shift the picture, so y makes up for it at the current scale: a
    // pivot shift of 10 at scale 2 needs 20. The next zoom then grows from the new point without a
    // jump.
    view->setY(view->y() + CrystalBallView::CREATION_PIVOT_SHIFT * view->scale());
    OSoundManager::instance().stopBgm(2.4);
    if (isFastCreation()) $o()->juggler()->speed = FAST_SPEED;
    // Comes second, so the debug speed overrides the fast one.
    if (DebugConfig::current().highSpeed) $o()->juggler()->speed = DebugConfig::HIGH_SPEED;

    juggler()->delayCall(ruzavuUi->ruzavu.get(), 0.1, &RuzavuContainer::openArm);
    // Starts at 0.6 s and fades for 2.4 s, so full darkness arrives together with the end of the 3
    // s zoom.
    juggler()->delayCall(this, 0.6, &RuzavuRoomScene::darkenAroundBall);
    co_await juggler()->otween(view, 3, Easing::EASE_OUT).scale(CrystalBallView::CREATION_SCALE).play();
    ruzavuUi->ruzavu->removeFromParent();

    result = DiagnoseService::current().diagnose(ballId, inputedName);
    // No result means that no creature is made or saved. After the alert the room is rebuilt by
    // way of the black scene, because the zoom and the darkness are already in place here.
    if (!result) {
        co_await NativeUi::showAlert("", "玉がたりません");
        $o()->container()->replaceScene(Scenes::readyRetry(), make<DravoniFadeTransition>(0.2, 0, 0));
        co_return;
    }
    const std::vector<const Job*> candidateJobs = StartVelquinTask::drawCandidates(ballId, result->job);
    // Before the show, so that quitting during it cannot undo a creature that the player dislikes.
    UserData::current().addMember(result);
    $userData().save();
    co_await juggler()->later();
    co_await juggler()->later();
    startSlot(candidateJobs);
}

void RuzavuRoomScene::darkenAroundBall() {
    // Inserted at the ball's own index, which puts it directly beneath the ball: what lies behind
    // goes dark, and the ball stays clear.
    const auto dark =
        $(QuadUtil::createStageSizeQuad(0x000000)).alpha(0).addToAt(view, view->getChildIndex(view->ball));
    juggler()->otween(dark, 2.4, Easing::EASE_OUT).alpha(1).play();
    $(view->shining_ball).alpha(0).visible(true);
    juggler()->otween(view->shining_ball, 2, Easing::EASE_OUT).alpha(1).play();
}

Future<> RuzavuRoomScene::startSlot(std::vector<const Job*> candidateJobs) {
    co_await make<StartVelquinTask>(this, std::move(candidateJobs), "bgm_drumroll")->start();
    // The creature was set by zoomUpAndDark and is already saved, so listeners only have to deal
    // with what follows.
    sigCompleteVelquin.dispatch(result);
}

}  // namespace game
