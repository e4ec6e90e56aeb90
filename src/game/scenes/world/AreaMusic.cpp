/*
 * Picks the world map's track by area and story progress, then loads it on demand and loops it,
 * keeping the sound object while the name stays the same.
 */
#include "game/scenes/world/AreaMusic.h"

#include "game/model/flag/Progress.h"
#include "game/model/world/StageSelectUtil.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

std::string AreaMusic::currentName() {
    const int area = StageSelectUtil::getAreaIndex();
    // The higher area is tested first: area 6 with 42 cleared but not 113 falls through to
    // bgm_field2.
    if (area >= 6 && Progress::hasCleared(113)) return "bgm_field3";
    if (area >= 4 && Progress::hasCleared(42)) return "bgm_field2";
    return "bgm_field";
}

Future<> AreaMusic::load() {
    if (_assets->getSound(currentName())) return {};
    _assets->enqueue("sound/" + currentName() + ".mp3");
    return _assets->loadQueueAsync();
}

Future<> AreaMusic::play() {
    if (Progress::isOn(FlagId::SHOWING_ENDING)) co_return;
    const std::string name = currentName();
    if (!_playingBgm || _playingBgm->name != name) {
        co_await load();
        _playingBgm = make<OSound>(_assets->getSound(name), name);
    }
    OSoundManager::instance().playBgmLoop(_playingBgm);
}

}  // namespace game
