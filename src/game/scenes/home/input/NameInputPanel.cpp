/*
 * Lays out the form for making a creature: the name, the two answer buttons, the current ball and
 * the range of levels it can give. UserData holds the chosen ball and the fast setting, and the
 * display is redrawn from there. A press on the ball button opens the chooser, whose signal stores
 * the id and calls refreshBall(); this updates the button and the range, then tells outside
 * listeners through sigChangeBall.
 */
#include "game/scenes/home/input/NameInputPanel.h"

#include <fmt/format.h>

#include "game/model/flag/TutorialHelper.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/ui/widget/ToggleButton.h"

namespace game {

NameInputPanel::NameInputPanel(bool canCancel) {
    const UserData& record = UserData::current();
    const double bottom = ScreenResolutionUtil::bottomY();

    $shade(320, 64, 0.85).y(bottom - 64).addTo(this);
    inputView = addChild(make<InputNameAndFavoView>());
    if (!canCancel) {
        inputView->ButtonCancel_->removeFromParent();
        // Centres the button that is left: 171.5 - 75 is 96.5, and half its width of 126.975 on
        // top of that gives about 160, the middle of the 320 units.
        inputView->ButtonOk_->setX(inputView->ButtonOk_->x() - 75);
    }
    $label("名前", 44, 35, 14).color(UiColors::SUPER_STRONG_TEXT_COLOR).right().middle().pos(20, 45).addTo(this);
    stName = $(make<NameField>(210)).pos(72, 45).addTo(this);
    _currentCrystalButton = $(make<CurrentCrystalButton>(record.currentCrystalBallId))
                                .pos(3, bottom - 33)
                                .onPush(this, &NameInputPanel::onPushCurrentCrystalButton)
                                .addTo(this);
    addLevelRange();
    if (record.enalbeUseFastVelquin()) addFastSwitch();
    if (TutorialHelper::needWindBallTutorial()) {
        const Point button = _currentCrystalButton->position();
        _finger = $(make<BobbingFinger>(button.x + 45, button.y + 6)).rotation(180).addTo(this);
    }
}

void NameInputPanel::refreshBall() {
    _currentCrystalButton->refresh(UserData::current().currentCrystalBallId);
    refreshTfLevelRange();
    sigChangeBall.dispatch();
}

void NameInputPanel::addLevelRange() {
    const double bottom = ScreenResolutionUtil::bottomY();
    $quad(102, 13, 0x000000).alpha(191.0 / 255).pos(213, bottom - 34).addTo(this);
    _levelRangeValue = $label("", 91.775, 24, 10).right().pos(220.475, bottom - 21).addTo(this);
    $label("つくれるヒトガタのレベル", 99, 20, 8).color(UiColors::LIGHT_YELLOW).pos(214.375, bottom - 33.5).addTo(this);
    refreshTfLevelRange();
}

void NameInputPanel::refreshTfLevelRange() {
    const UserData& record = UserData::current();
    const int highest = SoulRank::initialMaxLevel(record.rank());
    // Keeps the range from running backwards: if the ball's minimum is 10 but the rank allows only
    // 5, the text reads 5 to 5.
    const int lowest = std::min(CrystalBall::getMinLevel(record.currentCrystalBallId), highest);
    _levelRangeValue->setText(fmt::format("レベル {} 〜 {}", lowest, highest));
}

void NameInputPanel::addFastSwitch() {
    const bool isOn = UserData::current().usingFastVelquin;
    const auto toggle = $(make<ToggleButton>(isOn)).pos(128, ScreenResolutionUtil::bottomY() - 36).addTo(this);
    TextField* label = $label("", 64, 30, 12).center().pos(toggle->x() - 1, toggle->y() - 20).addTo(this);
    // Called once by hand for the starting text and then at each change, so the label and the
    // record are set together.
    const auto apply = [label](bool on) {
        UserData::current().usingFastVelquin = on;
        label->setText(std::string("高速") + (on ? "ON" : "OFF"));
    };
    apply(isOn);
    // The label is the listener because apply writes to it through a bare pointer.
    toggle->sigChangeValue.add(label, apply);
}

Future<> NameInputPanel::onPushCurrentCrystalButton() {
    UserData& record = UserData::current();
    // The chooser shows a finger of its own during the tutorial.
    if (_finger) _finger->setVisible(false);
    Toast::hide();  // A refusal would lie over the balls.
    const auto crystalWindow = make<CrystalBallWindow>(record.currentCrystalBallId);
    // Runs while the window is still open, so the form shows the new ball before the task has
    // ended.
    crystalWindow->sigChange.add(this, [this, &record](int ballId) {
        record.currentCrystalBallId = ballId;
        refreshBall();
    });
    co_await make<ChooseCrystalBallTask>(parent(), crystalWindow)->start();
    // Read from the window, as the task returns no value. If the player closed it without
    // choosing, this is still the ball it was opened with, and the finger comes back unless that
    // is the wind ball.
    if (_finger) _finger->setVisible(crystalWindow->selectedBallId != CrystalBallWindow::TUTORIAL_BALL);
}

}  // namespace game
