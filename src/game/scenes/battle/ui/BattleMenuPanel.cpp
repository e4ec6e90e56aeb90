/*
 * Lays out the small framed windows of the battle's menu and item choice, on a common base with a
 * caption and a return button. The panels do not close themselves: they send sigClose and leave
 * the rest to whoever listens. While something opened from a panel is on show, the panel hides its
 * own contents and brings them back afterwards.
 */
#include "game/scenes/battle/ui/BattleMenuPanel.h"

#include "game/display/anim/AnimLocator.h"
#include "game/model/flag/Progress.h"
#include "game/model/party/Tactics.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/battle/BattleLayout.h"
#include "game/scenes/battle/ui/WatchSupporterDisplay.h"
#include "game/scenes/map/hud/MapItemButton.h"
#include "game/service/LogService.h"
#include "game/view/party/ChoiceTacticsDisplay.h"
#include "game/view/ui/Cells.h"

namespace game {

BattlePanel::BattlePanel(const std::string& caption) : FramedWindow(320, 145) {
    $strip(width(), 9.45, 16).addTo(this);
    header_label = $label(caption, 300, 16, 10).color(UiColors::CAPTION).middle().pos(10, 9).addTo(this);
    ReturnButton_ = $(make<ReturnButtonFix>()).pos(10, 94).onPush(this, [this] { sigClose.dispatch(); }).addTo(this);
}

BattleMenuPanel::BattleMenuPanel() : BattlePanel("MENU") {
    // Takes member coroutines and plain lambdas alike as handlers. The buttons are 95 wide and
    // start at 9, 112.5 and 216, which leaves gaps of 8.5 and a margin of 9 on the right of the
    // 320 wide window.
    const auto addButton = [this](const std::string& label, double x, auto handler) {
        return $(make<TextButton>(ButtonFace::GRAY, label, 95, 36.25)).pos(x, 38).onPush(this, handler).addTo(this);
    };
    BattleTacticsButton_ = addButton("オートの作戦", 9, &BattleMenuPanel::chooseTactics);
    BattleSupporterButton_ = addButton("助っ人", 112.5, &BattleMenuPanel::watchSupporters);
    // The log's text is fetched at the push, so it holds what was written up to then, and the view
    // starts at its end.
    BattleLogButton_ = addButton("ログ", 216, [] {
        $o()->container()->pushScene(Scenes::scrollText({.text = $log().getText(), .first_view_is_bottom = true}));
    });
    BattleSupporterButton_->addIcon(Atlas_component_new::icon_item_icon_yurube0000());
    BattleLogButton_->addIcon(Atlas_component_new::icon_log0000(), 18);
}

void BattleMenuPanel::refresh() {
    // Of the three buttons, just the supporters' one depends on the state of the game and needs
    // this update.
    WatchSupporterDisplay::shutMenuButton(*BattleSupporterButton_);
}

// The windows that the buttons open hide the panel's buttons, which would show through their backdrops.

Future<> BattleMenuPanel::watchSupporters() {
    setContentsVisible(false);
    // Suspends until the display is done, so the contents stay hidden for as long as it is open.
    co_await WatchSupporterDisplay::show($o()->topLayer());
    setContentsVisible(true);
}

Future<> BattleMenuPanel::chooseTactics() {
    UserData& record = UserData::current();
    setContentsVisible(false);
    const Tactics* chosen = co_await ChoiceTacticsDisplay::choice(record.tactics());
    setContentsVisible(true);
    // Null means that no choice was made, and the tactics stay as they were.
    if (chosen) record.tacticsId = chosen->id;
}

SelectItemPanel::SelectItemPanel(DisplayObjectContainer* pickerContainer)
    : BattlePanel("使用するアイテムを選んでください") {
    itemUseUi =
        make<ItemUseUi>(pickerContainer, MapItemButton::addRow(this, 10, 30.775), AnimLocator::effectAnim(), true);
    // Shifts the item UI by the layout's input slide and the screen's own offset, on top of the
    // offset it already has.
    itemUseUi->offsetY += BattleLayout::inputSlide() + ScreenResolutionUtil::offsetY();
    // Passes the automatic close on as the panel's own, so a listener need not tell it from a push
    // of the return button.
    itemUseUi->sigCloseByAuto.add(this, [this] { sigClose.dispatch(); });
    // They would show through the backdrop of the item's panel.
    itemUseUi->sigPanelShown.add(this, [this](bool isShown) {
        // The three are switched together and return as soon as the signal reports false.
        header_label->setVisible(!isShown);
        ReturnButton_->setVisible(!isShown);
        itemUseUi->setVisible(!isShown);
    });
}

}  // namespace game
