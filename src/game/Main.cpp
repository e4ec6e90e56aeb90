#include "game/Main.h"

#include "game/VelquinSetting.h"
#include "game/model/DebugConfig.h"
#include "game/scenes/boot/BootScene.h"
#include "game/service/Services.h"
#include "game/util/AndroidSplachScreen.h"
#include "game/util/ScreenResolutionUtil.h"
#include "kestrun/PlatformLink.h"
#include "kestrun/util/GlobalErrorUtil.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/OsUtil.h"

namespace game {

void launch() {
    auto& stage = platform::Stage::current();
    stage.setColor(0x000000);
    for (const std::string& name : NativeApplication::current().options.debugSwitches)
        DebugConfig::current().turnOn(name);

    PlatformLink::current().setting = VelquinSetting();
    Services::init(PlatformLink::current().setting);

    Orvel* framework =
        Orvel::create(ScreenResolutionUtil::createFittingViewPortConfig(stage.screenWidth(), stage.screenHeight()));
    if (OsUtil::isAndroid()) AndroidSplachScreen::show();
    framework->start(SceneProvider::fromClass<BootScene>());
    GlobalErrorUtil::handle(Runtime::current().sigUncaughtError);
}

}  // namespace game
