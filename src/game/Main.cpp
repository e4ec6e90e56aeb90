/*
 * Brings the game up in a fixed order: settings, services, the hooks between kit and client, and
 * last the framework with its first scene. Both launches share one path, the plain one passing an
 * empty future for the splash screen.
 */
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
#include "orvel/wobbix/Wobbix.h"

namespace game {
namespace {

// The notification hooks look up `$w()` at each call, while the crash report hook keeps the client
// that it was linked with.
void linkKitTo(Wobbix* client) {
    PlatformLink& link = PlatformLink::current();
    link.setting = client->setting();
    link.sigCrashReport.add(client, [client](const Json& report) { client->logger().error("", report); });
    link.clearAndScheduleNotification = [](Millis date, const std::string& text, const Json& params) {
        return $w()->pushNotifications.clearAndScheduleNotification(date, text, params);
    };
    link.unscheduleNotification = [](Millis date) { return $w()->pushNotifications.unscheduleNotification(date); };
}

}  // namespace

std::string embeddedServerUrl() {
    // Passes a setting made on the spot, not the current one, so it can be called before
    // `setWebAddresses` has run.
    return Wobbix::standardUrl(VelquinSetting());
}

std::future<TexturePtr> decodeSplash() {
    return AndroidSplachScreen::decode();
}

void launch() {
    launchWithSplash({});
}

void launchWithSplash(std::future<TexturePtr> splash) {
    auto& stage = platform::Stage::current();
    stage.setColor(0x000000);
    const LaunchOptions& options = NativeApplication::current().options;
    for (const std::string& name : options.debugSwitches) DebugConfig::current().turnOn(name);

    // `Services::init` is handed this same setting on the next line, so the addresses have to be
    // in it by then.
    VelquinSetting::current().setWebAddresses(options.web);
    Services::init(VelquinSetting::current());
    linkKitTo($w());

    Orvel* framework =
        Orvel::create(ScreenResolutionUtil::createFittingViewPortConfig(stage.screenWidth(), stage.screenHeight()));
    // After a plain `launch` this future has no shared state: `valid()` is false, and `get()` must
    // not be called on it.
    if (OsUtil::isAndroid()) AndroidSplachScreen::show(std::move(splash));
    framework->start(SceneProvider::fromClass<BootScene>());
    GlobalErrorUtil::handle(Runtime::current().sigUncaughtError);
}

}  // namespace game
