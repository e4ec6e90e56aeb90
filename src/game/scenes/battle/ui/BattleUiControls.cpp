/*
 * Handles the controls around the command input: the menu and item panels, the speed button and
 * the toggle of the automatic battle. Panels and toggle are built at first use and then kept, so
 * their listeners are attached once. showPanel carries a panel through its whole visit and blocks
 * the main controls until it has left.
 */
#include "game/scenes/battle/ui/BattleUi.h"

#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/BattleService.h"
#include "game/ui/widget/ToggleButton.h"

namespace game {

namespace {

/// Null when an item may be used.
const char* whyNoItem() {
    // The first reason that applies is the one shown, so the order of the tests decides the
    // message.
    if ($battle().disableUseItem) return "アイテムは使えません。";
    if (!$battle().enableUseItem()) return "アイテムは1ターンに1回しか使えません。";
    return $battle().maouEventBattle ? "今はアイテムを使えません。" : nullptr;
}

}  // namespace

Future<> BattleUi::onPushMenuButton() {
    if (!_menuPanel) _menuPanel = make<BattleMenuPanel>();
    // The panel is kept between visits, so its contents have to be brought up to date each time.
    _menuPanel->refresh();
    return showPanel(_menuPanel);
}

Future<> BattleUi::onPushItemButton() {
    if (const char* refusal = whyNoItem()) return VelquinUi::showAlert(refusal);
    if (!_itemPanel) {
        _itemPanel = make<SelectItemPanel>(_scene->uiContainer);
        // A heal notes the current turn as the last one with an item and redraws the header.
        _itemPanel->itemUseUi->sigHeal.add(this, [this] {
            $battle().lastUseItemTurn = $battle().turn;
            headerStatus->refresh();
        });
    }
    return showPanel(_itemPanel);
}

Future<> BattleUi::showPanel(Ref<BattlePanel> panel) {
    const double bottomY =
        ScreenResolutionUtil::bottomY() + ScreenResolutionUtil::offsetY() + BattleLayout::inputSlide();
    const auto slideTo = [&](double y) { return $o()->juggler()->otween(panel, 0.3, Easing::EASE_OUT).y(y).play(); };
    // Expects an open input, because the controls are switched on again at the end whatever their
    // state was before.
    setMainUiTouchable(false);
    $(panel).y(bottomY + 10).untouchable().addTo(_scene->uiContainer);
    // With bottomY at 480 the panel starts at 490, rises to 340 and later sinks back to 490. It
    // takes no touches while it moves, so closing by hand is possible just between the two slides.
    co_await slideTo(bottomY - 140);
    panel->setTouchable(true);

    co_await Futures::next(panel->sigClose);

    panel->setTouchable(false);
    co_await slideTo(bottomY + 10);
    panel->removeFromParent();
    setMainUiTouchable(true);
}

void BattleUi::addBattleSpeedButton() {
    // Without the input slide the height comes from the action bar, which must have its final
    // place by now.
    const double y = BattleLayout::slideInput() ? BattleLayout::screenTop() + 90 : view->BattleActionButtons_->y() + 6;
    battleSpeedButton = $(make<BattleSpeedButton>()).pos(246, y).visible(false).addTo(view);
    battleSpeedButton->showFactor(UserData::current().getBattleSpeedFactor());
    battleSpeedButton->sigPush.add(this, [this] {
        UserData::current().addBattleSpeed();
        _scene->controller->changeBattleSpeed();
        // Shows the speed the juggler really runs at after the controller has applied the change,
        // not the stored factor.
        battleSpeedButton->showFactor($o()->juggler()->speed);
    });
}

void BattleUi::hideSpeedButtonAndChangeNormalSpeed() {
    battleSpeedButton->setVisible(false);
    _scene->controller->changeNormalSpeed();
}

void BattleUi::showButtonAndRevertSpeed() {
    battleSpeedButton->setVisible(true);
    _scene->controller->changeBattleSpeed();
}

void BattleUi::addAutoButton() {
    if (!autoToggle) {
        const double y = BattleLayout::statusTop() + (BattleLayout::slideInput() ? -34 : 86);
        autoToggle = $(make<ToggleButton>(true)).pos(128, y).get();
        _autoLabel = $label("", 128, 30, 12).center().pos(autoToggle->x() - 33, y - 20).toTextField();
        autoToggle->sigChangeValue.add(this, [this](bool isOn) {
            // A flip that ends after the toggle has gone must not start what nobody can switch off.
            if (autoToggle->parent()) _scene->controller->setAutoSelect(isOn);
            showAutoLabel(isOn);
        });
    }
    // The toggle gets its parent before its value, because the handler passes a change on to the
    // controller only while there is a parent. The label is then set directly and does not depend
    // on a change being signalled.
    view->addChild(autoToggle)->setValue(true);
    view->addChild(_autoLabel);
    showAutoLabel(true);
}

void BattleUi::showAutoLabel(bool isOn) {
    _autoLabel->setText(isOn ? "オートバトルON" : "オートバトルOFF");
}

void BattleUi::removeAutoButton() {
    view->removeChild(autoToggle);
    view->removeChild(_autoLabel);
}

}  // namespace game
