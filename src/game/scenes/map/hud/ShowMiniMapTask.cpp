/*
 * Frames the scene's mini map by slotting layers in beneath its container, which itself stays
 * where it is. run() puts up the backdrop, the frame and a button, waits in answer() until the
 * button is pushed, and then takes them all away.
 */
#include "game/scenes/map/hud/ShowMiniMapTask.h"

#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/MiniMap.h"
#include "game/ui/Ui.h"
#include "platform/display/QuadBatch.h"

namespace game {

ShowMiniMapTask::ShowMiniMapTask(MapEventScene* scene) : ModalTask(scene), _scene(scene) {}

Future<> ShowMiniMapTask::run() {
    DisplayObject* miniMap = _scene->miniMapContainer;
    // Inserting at the map's current index pushes the map up by one. Each object thus lands right
    // under the map and above the one before it, so the frame comes over the backdrop.
    const auto putUnderMiniMap = [&](DisplayObject* object) {
        _scene->addChildAt(object, _scene->getChildIndex(miniMap));
    };
    fadeInBackdrop(0.65);
    putUnderMiniMap(backdrop());
    _scene->showMiniMap();

    const auto containerBg = show($(make<QuadBatch>()).pos(miniMap->x() - 4, miniMap->y() - 4).get());
    // Leaves a white border 2 units wide, as the dark quad is 4 smaller each way and set in by 2.
    $quad(miniMap->width() + 8, miniMap->height() + 8, 0xFFFFFF).addToBatch(containerBg);
    $quad(miniMap->width() + 4, miniMap->height() + 4, 0x222222).pos(2, 2).addToBatch(containerBg);
    putUnderMiniMap(containerBg);

    const auto closeButton = make<ReturnButtonFix>();
    riseIn(closeButton, {.x = 10, .from = BELOW_SCREEN, .to = ScreenResolutionUtil::bottomY() - 50});
    closeOn(closeButton->sigPush);
    co_await answer();

    _scene->hideMiniMap();
    dismiss(containerBg);
    co_await Futures::parallel(fadeOutBackdrop(0.3), dropOut(closeButton, {.to = BELOW_SCREEN, .seconds = 0.3}));
}

}  // namespace game
