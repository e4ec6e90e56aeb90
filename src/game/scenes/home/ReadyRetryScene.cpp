/*
 * Shows a black screen for a tenth of a second, puts shared interface state back to its defaults,
 * and then replaces itself with a new home room built from the same data.
 */
#include "game/scenes/home/ReadyRetryScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/display/Kit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"

namespace game {

Scenes::Provider Scenes::readyRetry(HomeRoomData data) {
    return SceneProvider::fromClass<ReadyRetryScene>(data);
}

void ReadyRetryScene::initialize() {
    addChild(ScreenResolutionUtil::createScreenSizeQuad(0x000000));
    GlobalTab::instance()->resetPosition();
    GlobalHeader::instance()->resetPosition();
    GlobalHeader::instance()->cancelDelayHide = true;
    // This juggler is shared between scenes, and the creation show may have left it running at
    // four times the speed.
    $o()->juggler()->speed = 1;
    juggler()->delayCall(this, 0.1, &ReadyRetryScene::next);
}

void ReadyRetryScene::next() {
    TransitionSceneUtil::leadOnOrBackToTitle(
        $o()->container()->replaceScene(Scenes::homeRoom(_data), make<DravoniFadeTransition>(0, 0, 0.2)));
}

}  // namespace game
