/*
 * Lays out a small window of buttons, each of which runs a coroutine that opens something else.
 * Those that open a window over the panel hide its contents, wait for the window to close and show
 * them again. Player data is saved only after a change. The panel does not remove itself: the
 * return button only dispatches sigClose, and the owner takes it from there.
 */
#include "game/scenes/map/hud/MapEtcMenuPanel.h"

#include "game/model/party/Tactics.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/battle/ui/WatchSupporterDisplay.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/menu/ConfigWindowStep.h"
#include "game/service/LogService.h"
#include "game/service/UserDataService.h"
#include "game/task/item/InventoryTasks.h"
#include "game/ui/Ui.h"
#include "game/view/party/ChoiceTacticsDisplay.h"

namespace game {

MapEtcMenuPanel::MapEtcMenuPanel() : FramedWindow(320, 172.5, "その他", 10) {
    const auto addButton = [this](int column, int row, const char* label, auto open, TexturePtr icon = nullptr) {
        const auto button = make<TextButton>(ButtonFace::GRAY, label, 95, 36.25);
        if (icon) button->addIcon(icon, 18);
        // Columns are 100.5 apart and rows 44, so the settings button at column 1, row 1 stands at
        // 112.5, 74.
        return $(button).pos(12 + 100.5 * column, 30 + 44 * row).onPush(this, open).addTo(this);
    };
    using Atlas = Atlas_component_new;
    const auto supporters =
        addButton(0, 0, "助っ人", &MapEtcMenuPanel::watchSupporters, Atlas::icon_item_icon_yurube0000());
    addButton(1, 0, "オートの作戦", &MapEtcMenuPanel::chooseTactics);
    addButton(2, 0, "ログ", &MapEtcMenuPanel::showLog, Atlas::icon_log0000());
    addButton(0, 1, "貴重品", &MapEtcMenuPanel::showValuables);
    addButton(1, 1, "設定", &MapEtcMenuPanel::showSettings, Atlas::icon_menu0000());
    $(make<ReturnButtonFix>()).pos(11, 126).onPush(this, [this] { sigClose.dispatch(); }).addTo(this);
    WatchSupporterDisplay::shutMenuButton(*supporters);
}

// Each window that a button opens hides the panel's buttons, which would show through its backdrop.

Future<> MapEtcMenuPanel::watchSupporters() {
    setContentsVisible(false);
    const bool isChanged = co_await WatchSupporterDisplay::show($o()->topLayer());
    setContentsVisible(true);
    if (isChanged) $userData().save();
}

Future<> MapEtcMenuPanel::chooseTactics() {
    setContentsVisible(false);
    const Tactics* chosen = co_await ChoiceTacticsDisplay::choice(UserData::current().tactics());
    setContentsVisible(true);
    // Null leaves the tactics as they were, and then there is nothing to save.
    if (!chosen) co_return;
    UserData::current().tacticsId = chosen->id;
    $userData().save();
}

Future<> MapEtcMenuPanel::showLog() {
    // The log is pushed as a scene of its own, so the panel's contents can stay as they are.
    return $o()->container()->pushScene(Scenes::scrollText({.text = $log().getText(), .first_view_is_bottom = true}));
}

Future<> MapEtcMenuPanel::showValuables() {
    setContentsVisible(false);
    co_await make<ShowValuablesWindowTask>($o()->topLayer())->start();
    setContentsVisible(true);
}

Future<> MapEtcMenuPanel::showSettings() {
    setContentsVisible(false);
    // The settings window is handed the map scene, so this has to run while that scene is the
    // container's current one.
    const bool isChanged = co_await showConfigWindow(as<MapEventScene>($o()->container()->currentScene()));
    setContentsVisible(true);
    if (isChanged) $userData().save();
}

}  // namespace game
