/*
 * Plays a sound through a channel that play() makes and stop() drops, recording the position from
 * which resume() starts again. The track's own volume is stored apart from what is heard:
 * audibleVolume() turns it into 0 while the manager mutes this kind of track, so unmuting needs no
 * saved value. A fade is a repeating timer that moves the volume in equal steps and dispatches one
 * of two signals at its end.
 */
#include "orvel/sound/OSound.h"

#include "orvel/sound/OSoundManager.h"

namespace orvel {

void OSound::play(int loops, int startMillis) {
    stop();
    // stop() may just have recorded a position. It is dropped, so resume() does nothing until a
    // new one is recorded.
    _lastPosition.reset();
    _loops = loops;
    if (!_sound) return;
    _channel = _sound->play(startMillis, loops, audibleVolume());
    _channel->sigComplete.add(this, [this] { sigCompletePlay.dispatch(); });
}

void OSound::stop() {
    if (!_channel) return;
    recLastPosition();
    std::exchange(_channel, nullptr)->stop();
}

void OSound::resume() {
    if (!_lastPosition) return;
    cancelFade();
    play(_loops, *_lastPosition);
}

void OSound::fade(double targetVolume, double seconds) {
    constexpr double TICKS_PER_SECOND = 20;
    if (!_channel || _volume == targetVolume) return;
    if (isFading()) {
        // Listeners waiting for the replaced fade must go, or they would take the new fade's end
        // for their own.
        cancelFade();
        sigCompleteFadeIn.removeAll();
        sigCompleteFadeOut.removeAll();
    }
    // Going from 0 to 0.5 in 2 seconds takes 40 steps of 0.0125.
    const double step = (targetVolume - _volume) / (seconds * TICKS_PER_SECOND);
    // The timer keeps the track alive to the fade's end. It runs in real time, whatever the root clock does.
    _fadeTimer = Runtime::current().juggler().repeatCall(
        &Runtime::current(), 1 / TICKS_PER_SECOND,
        [self = Ref<OSound>(this), targetVolume, step] { self->stepFade(targetVolume, step); });
}

void OSound::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    applyVolume();
}

void OSound::recLastPosition() {
    if (_channel) _lastPosition = toInt32(_channel->position());
}

void OSound::applyVolume() {
    if (_channel) _channel->setVolume(audibleVolume());
}

double OSound::audibleVolume() const {
    const OSoundManager& manager = OSoundManager::instance();
    return (_isBgm ? manager.muteBgm() : manager.muteSe()) ? 0 : _volume;
}

void OSound::stepFade(double targetVolume, double step) {
    constexpr double ROUNDING = 1e-9;
    setVolume(_volume + step);
    // The target is clamped just as setVolume() clamps, so a fade to 2 ends at 1 instead of
    // running on.
    const double remaining = std::clamp(targetVolume, 0.0, 1.0) - _volume;
    if ((step > 0 ? remaining : -remaining) > ROUNDING) return;
    setVolume(targetVolume);
    // The timer goes before the signal, so a listener finds isFading() false and can start another
    // fade.
    cancelFade();
    (step > 0 ? sigCompleteFadeIn : sigCompleteFadeOut).dispatch();
}

void OSound::cancelFade() {
    if (const auto timer = std::exchange(_fadeTimer, nullptr)) timer->cancel();
}

}  // namespace orvel
