#pragma once

#include "orvel/sound/OSound.h"

namespace orvel {

/// Decides which one track is the music, plays effects and applies the two mute switches. Fades are in seconds.
class OSoundManager : public Owner {
public:
    static OSoundManager& instance() { return single<OSoundManager>(); }

    /// The music that is playing already goes on; when it is paused, it resumes.
    void playBgm(OSound* track, double fade = 0) { startBgm(track, 1, fade); }
    void playBgmLoop(OSound* track, double fade = 0) { startBgm(track, OSound::ENDLESS, fade); }
    void stopBgm(double fade = 0);
    void pauseBgm(double fade = 0);
    void allFadeOut(double fade) { pauseBgm(fade); }
    void resumeBgm(double fade = 0);
    bool isPlayingBgm() const { return _isPlayingBgm; }
    /// Playing or paused; null after a stop.
    OSound* currentBgm() const { return _currentBgm; }

    void playSe(OSound* track) { startSe(track, 1); }
    void playSe(Sound* sound) { playSe(make<OSound>(sound)); }
    void playSeLoop(OSound* track);
    void stopLoopSe();

    bool muteBgm() const { return _muteBgm; }
    void setMuteBgm(bool mute);
    bool muteSe() const { return _muteSe; }
    /// Effects that sound already keep their volume.
    void setMuteSe(bool mute) { _muteSe = mute; }

    /// Both take effect at the next play.
    double bgmVolume = 0.5;
    double seVolume = 0.5;

private:
    enum class Fading { NO, TO_PAUSE, FROM_PAUSE };

    void startBgm(OSound* track, int loops, double fade);
    void startSe(OSound* track, int loops);
    bool hasBgmFor(std::string_view operation) const;
    void fadeOutAndStop(OSound* track, double fade);

    Ref<OSound> _currentBgm;
    Ref<OSound> _loopingSe;
    Fading _fading = Fading::NO;
    bool _isPlayingBgm = false;
    bool _muteBgm = false;
    bool _muteSe = false;
};

}  // namespace orvel
