/*
 * Starts and stops the looping music of a map. A name is turned into a sound, from the given
 * assets or else from the event controller, and the key kept in MapMusic stops music that is
 * already playing from starting over. The map's info records the last choice or the silence.
 */
#include "game/assets/CommonAssets.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/routing/MapMusic.h"
#include "orvel/sound/OSoundManager.h"
#include "orvel/util/StringUtil.h"

namespace game {
namespace {

std::string musicKey(const std::string& name) {
    // "field.mp3", "field.mld" and "field" all give "field", so they count as the same music.
    return StringUtil::replaceFirst(StringUtil::replaceFirst(name, ".mp3", ""), ".mld", "");
}

}  // namespace

void MapEventScene::playMapBgm(const std::string& name) {
    playBgm(name.empty() ? mapEvent->info.sound : name, assets());
}

void MapEventScene::playBgm(const std::string& name, OAssetManager* from) {
    if (name.empty() || musicKey(name) == MapMusic::currentBgmName()) return;
    const Ref<Sound> loaded = from ? from->getSound(musicKey(name)) : nullptr;
    playBgmBySound(name, loaded ? loaded.get() : eventController->getSound(name));
}

void MapEventScene::playBgmBySound(const std::string& name, Sound* sound) {
    if (name.empty() || musicKey(name) == MapMusic::currentBgmName()) return;
    OSoundManager::instance().playBgmLoop(make<OSound>(sound, "map_bgm"));
    MapMusic::currentBgmName() = musicKey(name);
    mapEvent->info.overrideSound = name;
    mapEvent->info.soundStopped = false;
}

void MapEventScene::stopBgm() {
    OSoundManager::instance().playBgmLoop(CommonAssets::instance()->noSoundBgm());
    noteSilence();
}

void MapEventScene::fadeOutBgm() {
    OSoundManager::instance().allFadeOut(0.3);
    noteSilence();
}

void MapEventScene::noteSilence() {
    // With the old key left in place, playBgm would take the same music for still playing and
    // refuse to start it again.
    MapMusic::currentBgmName().clear();
    mapEvent->info.soundStopped = true;
}

}  // namespace game
