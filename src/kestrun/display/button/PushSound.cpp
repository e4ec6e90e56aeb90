/*
 * Plays a button's sound through the sound manager and skips a null one.
 */
#include "kestrun/display/button/PushSound.h"

#include "orvel/sound/OSoundManager.h"

namespace kestrun {

void playPushSound(const PushSound& sound) {
    if (sound) OSoundManager::instance().playSe(sound);
}

}  // namespace kestrun
