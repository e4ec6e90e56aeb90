/*
 * Holds the switches for music and effects, plays effects by name and supplies the sounds of
 * buttons. A switch is kept here for reading and passed on to the sound manager as a mute.
 * playSe() looks a sound up in a set of assets and hands it to the manager, at once or after a
 * delay.
 */
#include "game/ui/SoundUtil.h"

#include "game/assets/CommonAssets.h"
#include "game/display/Kit.h"
#include "orvel/sound/OSoundManager.h"
#include "platform/anim/AnimClip.h"

namespace game {

namespace {

struct SoundSwitches {
    bool bgm = false;
    bool se = false;
};

struct ButtonSounds {
    PushSound normal;
    PushSound cancel;
};

// A missing sound is reported, yet an OSound is still made around the null.
Ref<OSound> soundOf(const OAssetManager& assets, const std::string& name) {
    const Ref<Sound> sound = assets.getSound(name);
    if (!sound) Runtime::reportDefect("The sound " + name + " is not loaded");
    return make<OSound>(sound, name);
}

}  // namespace

bool SoundUtil::enableBgm() {
    return single<SoundSwitches>().bgm;
}

bool SoundUtil::enableSe() {
    return single<SoundSwitches>().se;
}

void SoundUtil::setEnableBgm(bool enable) {
    single<SoundSwitches>().bgm = enable;
    OSoundManager::instance().setMuteBgm(!enable);
}

void SoundUtil::setEnableSe(bool enable) {
    single<SoundSwitches>().se = enable;
    OSoundManager::instance().setMuteSe(!enable);
    AnimClip::setSoundVolume(enable ? 1 : 0);
}

void SoundUtil::playSe(const std::string& name, OAssetManager* assets, double delay) {
    if (!assets) assets = $o()->container()->currentScene()->assets();
    // The sound is looked up now, not when the delay ends, so it comes from the scene that was
    // current at the call.
    const auto play = [sound = soundOf(*assets, name)] { OSoundManager::instance().playSe(sound.get()); };
    if (delay > 0) {
        Futures::delayed(delay).then(play);
    } else {
        play();
    }
}

void SoundUtil::playCommonSe(const std::string& name, double delay) {
    playSe(name, CommonAssets::instance(), delay);
}

void SoundHolder::initialize() {
    const CommonAssets& assets = *CommonAssets::instance();
    // The pair must be stored before the two defaults are set, since buttonNormal() reads it from
    // there.
    single<ButtonSounds>() = {soundOf(assets, "se_button_normal"), soundOf(assets, "se_button_cancel")};
    SpriteButton::defaultPushSound() = buttonNormal();
    SdButton::defaultPushSound() = buttonNormal();
}

PushSound SoundHolder::buttonNormal() {
    return single<ButtonSounds>().normal;
}

PushSound SoundHolder::buttonCancel() {
    return single<ButtonSounds>().cancel;
}

}  // namespace game
