/*
 * Registers its start-up step as the update function; that sets up the screen resolution, then
 * waits for Kestrun to initialize.
 */
#include "game/scenes/BootScene.h"

#include "game/VelquinKestrunSetting.h"
#include "game/util/ScreenResolutionUtil.h"
#include "kestrun/Kestrun.h"

namespace game {

BootScene::BootScene() {
    setUpdateFunc(this, &BootScene::updateInitialize1);
}

Future<> BootScene::updateInitialize1() {
    noWork();
    ScreenResolutionUtil::init();
    co_await Kestrun::init(VelquinKestrunSetting());
}

}  // namespace game
