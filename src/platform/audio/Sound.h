#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/io/Files.h"

namespace platform {

class SoundChannel;
class Voice;

/// An MP3 file in memory, decoded while it plays.
class Sound : public Object {
public:
    /// Throws a FormatError that names `source` when the bytes are no sound MP3.
    Sound(Bytes mp3, std::string source);
    /// Silence of that length, for tests.
    explicit Sound(double lengthMillis) : _length(lengthMillis) {}

    static Ref<Sound> load(const FilePath& path);

    /// Plays `loops` times (at least once) without a gap, the first time from `startMillis`.
    /// The channel sounds to its end whether or not it is kept.
    Ref<SoundChannel> play(double startMillis = 0, int loops = 1, double volume = 1);

    /// In milliseconds.
    double length() const { return _length; }
    const std::string& source() const { return _source; }

private:
    friend class SoundChannel;

    std::shared_ptr<const Bytes> _mp3;
    std::string _source;
    double _length = 0;
};

/// One play of a sound. Without an audio device it is silent, and keeps time by the frames.
class SoundChannel : public Object {
public:
    SoundChannel(Sound* sound, double startMillis, int loops, double volume);
    ~SoundChannel() override;

    Sound* sound() const { return _sound; }
    /// Milliseconds into the present loop; where it stood, once it has stopped.
    double position() const { return _position; }
    bool isPlaying() const { return _playing; }
    double volume() const { return _volume; }
    /// From 0 to 1.
    void setVolume(double volume);
    /// A stopped channel never completes.
    void stop();

    /// All loops have been played.
    Signal<> sigComplete;

private:
    friend class SoundSystem;

    void advance(double seconds);

    Ref<Sound> _sound;
    std::shared_ptr<Voice> _voice;
    double _position;
    double _volume;
    int _loopsLeft;
    bool _playing = true;
};

}  // namespace platform
