/*
 * Lets the player pick a ball: one button shows the current ball and its count, a window lists the
 * balls in a row, and a task slides that window in and out. A press in the row moves the
 * highlight, stores the new id in the window and dispatches it through sigChange; the task listens
 * to the same signal and closes shortly afterwards. Counts are read from the player's record when
 * a button is built or refreshed, so a later change needs another refresh.
 */
#include "game/scenes/home/input/CrystalBallWindow.h"

#include <fmt/format.h>

#include "game/model/flag/TutorialHelper.h"
#include "game/model/record/UserData.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"

namespace game {
namespace {

const Item& stackOfBall(int ballId) {
    return *UserData::current().getOrCreateItem(CrystalBall::getItemId(ballId));
}

std::string countTextOf(const Item& stack) {
    return fmt::format("{}個", stack.num);
}

}  // namespace

CurrentCrystalButton::CurrentCrystalButton(int ballId) {
    action_button_bg_gray = $face(ButtonFace::GRAY, 68.15, 26).addTo(upSprite());
    // Reaches past the face by about 3 units at the sides and 9 above and below.
    $area(74.5, 44).pos(-3, -9).addTo(upSprite());
    _icon = $icon(ItemIconCreator::getIconTextureByBallId(ballId), 20).pos(8, 3).addTo(upSprite());
    tfNum = $label("", 32.7, 16, 11).right().vAlign(VAlign::BOTTOM).autoScale().pos(27.7, 4.525).addTo(upSprite());
    refresh(ballId);

    // Tested at construction and not in refresh(), so a button that starts as a mere label does
    // not become pressable through a refresh.
    if (CrystalBall::existOneCrystalBall()) {
        setTouchable(false);
        action_button_bg_gray->setVisible(false);
    }
}

void CurrentCrystalButton::refresh(int ballId) {
    selectedBallId = ballId;
    _icon->setTexture(ItemIconCreator::getIconTextureByBallId(ballId));
    tfNum->setText(countTextOf(stackOfBall(ballId)));
}

CrystalBallButton::CrystalBallButton(const Item& stack, bool selected)
    : ballId(CrystalBall::getBallId(stack.itemInfoId())) {
    _shine = $icon(Atlas_component_new::chara_bg0000(), 50).pos(-9, -9).addTo(upSprite());
    _ball = $t(ItemIconCreator::getIconTextureByBallId(ballId)).size(32, 32).addTo(upSprite());
    $label(countTextOf(stack), 40, 12, 8).right().touchable(true).pos(-2, 27).addTo(upSprite());
    showSelected(selected);
}

void CrystalBallButton::showSelected(bool selected) {
    _shine->setVisible(selected);
    // White leaves the picture's own colours as they are; the grey darkens a ball that is not
    // selected.
    _ball->setColor(selected ? 0xFFFFFF : 0xBBBBBB);
}

CrystalBallWindow::CrystalBallWindow(int ballId) : selectedBallId(ballId) {
    $window(280, HEIGHT).addTo(this);
    $label("使用する水晶玉", 120, 16, 10).pos(10, 6).addTo(this);
    for (int ball = 0; ball < CrystalBall::totalNum; ++ball) {
        const Item& stack = stackOfBall(ball);
        // The limit is inclusive: with unlockCrystalBall at 2, balls 0, 1 and 2 get buttons, at x
        // 12, 57 and 102. A skipped ball leaves its slot null, which is why the slots are tested
        // before use.
        if (ball > UserData::current().unlockCrystalBall) continue;
        _buttons[ball] = $(make<CrystalBallButton>(stack, ball == ballId))
                             .pos(12 + 45 * ball, 26)
                             .onPush(this, &CrystalBallWindow::onPush)
                             .addTo(this);
    }
    // Has to follow the loop that fills the slots. While the wind ball is locked there is nothing
    // to point at, so no finger is made even if the tutorial wants one.
    if (const auto& wind = _buttons[TUTORIAL_BALL]; wind && TutorialHelper::needWindBallTutorial()) {
        _finger = $(make<BobbingFinger>(wind->x() + 26, wind->y() + 10))
                      .rotation(180)
                      .visible(ballId != TUTORIAL_BALL)
                      .addTo(this);
    }
}

void CrystalBallWindow::onPush(SpriteButton* pushed) {
    auto* button = as<CrystalBallButton>(pushed);
    // Deselecting comes first because the same ball may be pressed again: both buttons are then
    // one, and it must end up lit.
    if (const auto& former = _buttons.at(selectedBallId)) former->deselect();
    button->select();
    selectedBallId = button->ballId;
    if (_finger) _finger->setVisible(selectedBallId != TUTORIAL_BALL);
    sigChange.dispatch(selectedBallId);
}

Future<> ChooseCrystalBallTask::run() {
    const double bottom = ScreenResolutionUtil::bottomY();
    const auto outside = show(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad(0x000000, 0.5));
    dropIn(_window, {.x = 20, .from = bottom, .to = bottom - CrystalBallWindow::HEIGHT - 20, .locked = true});

    _window->sigChange.add(this, [this, outside] {
        // A choice cuts off the outside tap and further presses in the row, then leaves the new
        // highlight in view for 0.2 seconds before close().
        outside->sigPush.remove(this);
        _window->setTouchable(false);
        $o()->juggler()->delayCall(this, 0.2, [this] { close(); });
    });
    closeOn(outside->sigPush);
    closeOnBackKey();
    co_await answer();

    outside->setTouchable(true);  // It shields the form until the window has gone.
    // The answer may come while the window is still sliding in; that tween would work against the
    // slide out.
    $o()->juggler()->removeTweens(_window);
    co_await dropOut(_window, {.to = bottom + 15, .seconds = 0.3, .easing = Easing::EASE_OUT});
}

}  // namespace game
