#include "game/scenes/menu/ShowConfigWindowTask.h"

#include "game/display/map/Map.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/menu/ConfigWindow.h"
#include "game/scenes/menu/ConfigWindowStep.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// Away from a field map nothing else saves soon, and a setting must outlast the app's closing. The place where a map
/// was left stays, for its resumption.
void saveSettings() {
    Runtime::current().guarded([] {
        UserData& record = UserData::current();
        const PlayerPosition left = record.playerPosition;
        $userData().save();
        if (!left.enable) return;
        record.playerPosition = left;
        $userData().savePlayerPosition(left);
    });
}

}  // namespace

Future<bool> showConfigWindow(MapEventScene* map) {
    return make<ShowConfigWindowTask>(map)->start();
}

ShowConfigWindowTask::ShowConfigWindowTask(MapEventScene* mapScene, DisplayObjectContainer* container)
    : ModalTask(container), _mapScene(mapScene) {}

ShowConfigWindowTask::~ShowConfigWindowTask() = default;

Future<bool> ShowConfigWindowTask::run() {
    constexpr double HIDDEN_Y = -200;
    const auto window = make<ConfigWindow>();
    const auto closeButton = make<ReturnButtonFix>();
    fadeInBackdrop(0.7);
    dropIn(window, {.x = 50, .from = HIDDEN_Y, .to = 120});
    riseIn(closeButton, {.x = 10, .from = BELOW_SCREEN, .to = 316});
    window->sigChangeEnableFog.add(this, &ShowConfigWindowTask::onChangeEnableFog);
    // The field map's menu saves when the window closes.
    if (!_mapScene) {
        for (const auto& toggle : {window->toggleBgm, window->toggleSe, window->toggleFog})
            toggle->sigChangeValue.add(this, [](bool) { saveSettings(); });
    }
    closeOn(closeButton->sigPush, false);
    co_await answer();

    co_await Futures::parallel(fadeOutBackdrop(0.2, Easing::EASE_IN), liftOut(window, {.to = HIDDEN_Y}),
                               dropOut(closeButton, {.to = BELOW_SCREEN}));
    co_return window->changed;  // A switch may have come to rest during the exit.
}

void ShowConfigWindowTask::onChangeEnableFog(bool isOn) {
    if (!_mapScene) return;
    if (isOn) return Toast::show("次のマップから環境エフェクトを表示します", 1.5);
    _mapScene->map->removeFogLayer();
}

}  // namespace game
