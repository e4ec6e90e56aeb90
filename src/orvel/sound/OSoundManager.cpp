/*
 * Keeps one current music track and moves it between playing, paused and stopped, while effects
 * are simply started at the effect volume. A paused track stays current and a stopped one does
 * not, which is how startBgm() tells resuming from starting afresh. _isPlayingBgm changes as soon
 * as an operation is called, whereas _fading follows a fade into or out of a pause until it ends.
 * Fade-outs finish in a listener on the track's signal, so operations that reuse a track first
 * remove that listener.
 */
#include "orvel/sound/OSoundManager.h"

#include "platform/core/Log.h"

namespace orvel {
namespace {

/// A music operation that does not fit the state. Screens rely on these being harmless, so they stay quiet.
void noteMisfit(std::string_view text) {
    Log::debug("## WARNING ##: {}", text);
}

}  // namespace

void OSoundManager::stopBgm(double fade) {
    if (!_currentBgm) return noteMisfit("_currentBgm==nullのときに、stopBgmを実行しています");
    fadeOutAndStop(std::exchange(_currentBgm, nullptr), fade);
    _isPlayingBgm = false;
}

void OSoundManager::pauseBgm(double fade) {
    Log::debug("pauseBgm");
    if (!_currentBgm) return noteMisfit("_currentBgm==nullのときに、pauseBgmを実行しています");
    // Recorded before the fade, so that a resume in the middle of it has a position to start from.
    // When the fade ends, stop() records the later one.
    _currentBgm->recLastPosition();
    // A pause during another pause or resume fade takes effect at once.
    fadeOutAndStop(_currentBgm, _fading == Fading::NO ? fade : 0);
    _fading = _currentBgm->isSounding() ? Fading::TO_PAUSE : Fading::NO;
    _isPlayingBgm = false;
}

void OSoundManager::resumeBgm(double fade) {
    Log::debug("resumeBgm");
    if (_isPlayingBgm) return noteMisfit("bgm is now playing @ resumeBgm()");
    if (!_currentBgm) return noteMisfit("_currentBgm==nullのときに、resumeBgmを実行しています");
    // A resume that interrupts the fade to a pause skips its own fade and returns at full music
    // volume.
    const bool fadesIn = fade > 0 && _fading == Fading::NO;
    // resume() cancels the fade-out without a signal, so its listener would otherwise remain and
    // stop the track after some later fade.
    _currentBgm->sigCompleteFadeOut.remove(this);
    _currentBgm->setVolume(fadesIn ? 0 : bgmVolume);
    _currentBgm->resume();
    if (fadesIn) _currentBgm->fade(bgmVolume, fade);
    _fading = _currentBgm->isFading() ? Fading::FROM_PAUSE : Fading::NO;
    _currentBgm->sigCompleteFadeIn.remove(this);
    _currentBgm->sigCompleteFadeIn.addOnce(this, [this] {
        if (_fading == Fading::FROM_PAUSE) _fading = Fading::NO;
    });
    _isPlayingBgm = true;
}

void OSoundManager::playSeLoop(OSound* track) {
    _loopingSe = track;
    startSe(track, OSound::ENDLESS);
}

void OSoundManager::stopLoopSe() {
    if (const auto track = std::exchange(_loopingSe, nullptr)) track->stop();
}

void OSoundManager::setMuteBgm(bool mute) {
    _muteBgm = mute;
    if (_currentBgm) _currentBgm->applyVolume();
}

void OSoundManager::startBgm(OSound* track, int loops, double fade) {
    // Sounds are compared, not tracks: a new OSound around the same data continues the current
    // track and is itself not played.
    if (_currentBgm && _currentBgm->sound() == track->sound())
        return _isPlayingBgm ? noteMisfit(track->name + " is now playing.") : resumeBgm(fade);
    if (_currentBgm) stopBgm(fade);

    const bool fadesIn = fade > 0 && _fading == Fading::NO;
    _currentBgm = track;
    // This comes before setVolume() and play(), because the flag decides which mute switch
    // applies.
    track->_isBgm = true;
    // It may still be fading out from an earlier turn as the music.
    track->cancelFade();
    track->sigCompleteFadeOut.remove(this);
    track->setVolume(fadesIn ? 0 : bgmVolume);
    track->play(loops);
    if (fadesIn) track->fade(bgmVolume, fade);
    _fading = Fading::NO;
    _isPlayingBgm = true;
}

void OSoundManager::startSe(OSound* track, int loops) {
    track->_isBgm = false;
    track->setVolume(seVolume);
    track->play(loops);
}

void OSoundManager::fadeOutAndStop(OSound* track, double fade) {
    // fade() does nothing for a silent track or one already at 0, so no signal would come to stop
    // it.
    if (fade <= 0 || !track->isSounding() || track->volume() == 0) return track->stop();
    track->fade(0, fade);
    // Added after fade(), which clears the listeners when it replaces a running fade.
    track->sigCompleteFadeOut.addOnce(this, [this, track] {
        track->stop();
        if (_fading == Fading::TO_PAUSE && (!_currentBgm || _currentBgm == track)) _fading = Fading::NO;
    });
}

}  // namespace orvel
