/*
 * Starts the display kit as a single instance, loads its fonts and atlas, and pauses and resumes
 * the game with the app. `init` creates the instance and then runs `loadAssets`, so `current()` is
 * already set while loading goes on, and `isCompleteInit()` tells when it is done. The two
 * activity handlers register each other in turn.
 */
#include "kestrun/Kestrun.h"

#include "kestrun/assets/Atlas_kestrun.h"
#include "kestrun/device/StatfsUtil.h"
#include "kestrun/file/SoundSetting.h"
#include "kestrun/notify/ScheduleNotifyService.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/core/Orvel.h"
#include "orvel/sound/OSoundManager.h"
#include "orvel/util/OsUtil.h"
#include "platform/controls/Theme.h"
#include "platform/host/NativeApplication.h"

namespace kestrun {

Future<Ref<OAssetManager>> Kestrun::init(KestrunSetting setting) {
    if (current()) return Futures::success(Ref<OAssetManager>());
    return Runtime::current().emplaceSingle<Kestrun>(std::move(setting)).loadAssets();
}

Kestrun::Kestrun(KestrunSetting setting) : _setting(std::move(setting)), _assets(make<OAssetManager>()) {
    StatfsUtil::alertLowCapacity();
    NativeApplication::current().sigDeactivate.addOnce(this, &Kestrun::onDeactive);
    // The settings hold what is enabled and the sound manager takes what is muted, hence the
    // negation.
    OSoundManager::instance().setMuteBgm(!SoundSetting::instance().enableBgm);
    OSoundManager::instance().setMuteSe(!SoundSetting::instance().enableSe);
}

Future<Ref<OAssetManager>> Kestrun::loadAssets() {
    for (const std::string& font :
         {_setting.standardFontFileName, _setting.largeFontFileName, std::string("game_font")})
        _assets->enqueue({"font/" + font + ".fnt", "font/" + font + ".png"});
    // Both loads run side by side, and nothing below runs until they are finished: the theme's
    // font must be there before its name is set, and the completion flag must not be set early.
    co_await Futures::parallel(Atlas_kestrun::load(), _assets->loadQueueAsync());
    // Every dialog and button draws with them.
    _assets->requireAllLoaded();

    Theme::current().setFontName(_setting.standardFontName);
    Stage::current().setColor(0x000000);
    _isCompleteInit = true;
    co_return _assets;
}

void Kestrun::terminateApp() {
    LoadingIcon::show();
    const auto leave = [] {
        LoadingIcon::hide();
        NativeApplication::current().exit();
    };
    // The same function handles success and failure, so the app exits even if the notification
    // could not be sent.
    ScheduleNotifyService::instance().sendNotificationForAndroid().then(leave, leave);
}

double Kestrun::stageWidth() const {
    return $o()->viewportConfig().width;
}

double Kestrun::stageHeight() const {
    return $o()->viewportConfig().height;
}

void Kestrun::onDeactive() {
    // A fade of 0 silences the sound at once. On iOS neither handler touches the sound.
    if (!OsUtil::isIos()) OSoundManager::instance().allFadeOut(0);
    // The framework can be null, and so can the current scene; sound and registration are handled
    // all the same.
    if (Orvel* framework = $o()) {
        framework->pauseUpdatingActor();
        framework->pause();
        if (Scene* scene = framework->container()->currentScene()) scene->juggler()->pause();
    }
    // Each handler is registered for one call only and then sets up its counterpart, so a pause is
    // followed by one resume, and a repeated signal of the same kind does not pause twice. Without
    // this line the game would stay paused.
    NativeApplication::current().sigActivate.addOnce(this, &Kestrun::onActive);
}

void Kestrun::onActive() {
    if (!OsUtil::isIos()) OSoundManager::instance().resumeBgm();
    if (Orvel* framework = $o()) {
        framework->resumeUpdatingActor();
        framework->resume();
        // The scene is looked up anew, so this resumes the juggler of whichever scene is current
        // now.
        if (Scene* scene = framework->container()->currentScene()) scene->juggler()->resume();
    }
    NativeApplication::current().sigDeactivate.addOnce(this, &Kestrun::onDeactive);
}

}  // namespace kestrun
