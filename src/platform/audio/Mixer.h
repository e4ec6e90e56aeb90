#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/Mp3Stream.h"

namespace platform {

/// The audible side of a channel. The audio thread plays it; the frame loop steers and watches it.
class Voice {
public:
    Voice(std::shared_ptr<const Bytes> mp3, std::string source, double startMillis, int loops, double volume);

    void setVolume(double volume) { _wantedGain = static_cast<float>(volume); }
    void stop() { _stopping = true; }
    double position() const { return _position; }
    bool isFinished() const { return _finished; }

    /// Adds its next samples to `output`; `scratch` is as long.
    void mixInto(std::span<float> output, std::span<float> scratch);

private:
    std::size_t decode(std::span<float> samples);

    Mp3Stream _stream;
    int _loopsLeft;
    float _gain;
    std::atomic<float> _wantedGain;
    std::atomic<double> _position;
    std::atomic<bool> _stopping = false;
    std::atomic<bool> _finished = false;
};

/// Sums any number of voices.
class Mixer {
public:
    void add(std::shared_ptr<Voice> voice);
    /// Fills `output` with the next samples, in the format of Mp3Stream. Called on the audio thread.
    void mix(std::span<float> output);

private:
    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::vector<float> _scratch;
};

}  // namespace platform
