#pragma once

#include "orvel/Prelude.h"
#include "platform/audio/Sound.h"

namespace orvel {

/// One use of a sound: it plays, stops and remembers where, resumes and fades. Without sound data it stays silent.
class OSound : public Object {
public:
    static constexpr int ENDLESS = INT32_LARGEST;

    explicit OSound(Sound* sound, std::string label = "", double volume = 1)
        : name(std::move(label)), _sound(sound), _volume(volume) {}

    void play(int loops = 1, int startMillis = 0);
    void playLoop() { play(ENDLESS); }
    /// A running fade goes on, and ends with its signal.
    void stop();
    /// From where it was stopped; nothing happens when it was not.
    void resume();
    /// Nothing happens, and no signal follows, when it is silent or at that volume already.
    void fade(double targetVolume, double seconds);

    Sound* sound() const { return _sound; }
    bool isSounding() const { return static_cast<bool>(_channel); }
    bool isFading() const { return static_cast<bool>(_fadeTimer); }
    double volume() const { return _volume; }
    void setVolume(double volume);

    std::string name;
    Signal<> sigCompletePlay;
    Signal<> sigCompleteFadeIn;
    Signal<> sigCompleteFadeOut;

private:
    friend class OSoundManager;

    void recLastPosition();
    void applyVolume();
    double audibleVolume() const;
    void stepFade(double targetVolume, double step);
    void cancelFade();

    Ref<Sound> _sound;
    double _volume;
    Ref<SoundChannel> _channel;
    std::optional<int> _lastPosition;
    int _loops = 1;
    Ref<DelayedCall> _fadeTimer;
    bool _isBgm = false;
};

}  // namespace orvel
