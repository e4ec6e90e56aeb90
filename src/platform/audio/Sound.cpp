/*
 * Plays sounds as channels that keep time in one of two ways: by a voice in the mixer, or by
 * counting frame seconds when there is none. Either way advance() notices the end, and the channel
 * stops itself before it reports completion.
 */
#include "platform/audio/Sound.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSystem.h"

namespace platform {

Sound::Sound(Bytes mp3, std::string source)
    : _mp3(std::make_shared<const Bytes>(std::move(mp3))), _source(std::move(source)) {
    // A decoder of its own walks the data once, so damaged data throw at loading and play() can
    // rely on the length.
    _length = Mp3Stream(_mp3, _source).measure();
}

Ref<Sound> Sound::load(const FilePath& path) {
    return make<Sound>(Files::read(path), path.string());
}

Ref<SoundChannel> Sound::play(double startMillis, int loops, double volume) {
    auto channel = make<SoundChannel>(this, startMillis, loops, volume);
    SoundSystem::current().add(channel);
    return channel;
}

SoundChannel::SoundChannel(Sound* sound, double startMillis, int loops, double volume)
    : _sound(sound),
      _position(std::clamp(startMillis, 0.0, sound->length())),
      _volume(std::clamp(volume, 0.0, 1.0)),
      _loopsLeft(std::max(loops, 1)) {
    Mixer* mixer = SoundSystem::current().mixer;
    // Without a mixer, or for a sound made from a length alone, the voice stays null and advance()
    // counts the time.
    if (!mixer || !sound->_mp3) return;
    _voice = std::make_shared<Voice>(sound->_mp3, sound->source(), _position, _loopsLeft, _volume);
    mixer->add(_voice);
}

SoundChannel::~SoundChannel() {
    stop();
}

void SoundChannel::setVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_voice) _voice->setVolume(_volume);
}

void SoundChannel::stop() {
    _playing = false;
    // The mixer holds its own share of the voice, which therefore lives on for the buffer that
    // fades it out.
    if (_voice) std::exchange(_voice, nullptr)->stop();
}

void SoundChannel::advance(double seconds) {
    if (!_playing) return;
    if (_voice) {
        _position = _voice->position();
        if (!_voice->isFinished()) return;
    } else {
        constexpr double ROUNDING = 1e-6;
        // At least 1 ms, so that a sound of no length still uses up its loops.
        const double length = std::max(_sound->length(), 1.0);
        _position += seconds * MILLIS_PER_SECOND;
        // With a length of 1000 and two loops left, 990 plus 20 gives 1010, which becomes 10 with
        // one loop left.
        for (; _position + ROUNDING >= length && _loopsLeft > 1; --_loopsLeft)
            _position = std::max(_position - length, 0.0);
        if (_position + ROUNDING < length) return;
    }
    _position = _sound->length();
    // Comes before the signal, so listeners find the channel no longer playing. stop() itself
    // sends nothing, which is why a channel stopped from outside never completes.
    stop();
    sigComplete.dispatch();
}

}  // namespace platform
