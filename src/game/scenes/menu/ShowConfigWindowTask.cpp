#include "game/scenes/menu/ShowConfigWindowTask.h"

#include "game/display/map/Map.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/menu/ConfigWindow.h"
#include "game/scenes/menu/ConfigWindowStep.h"
#include "game/ui/Ui.h"

namespace game {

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
