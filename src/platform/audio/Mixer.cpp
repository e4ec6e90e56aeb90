/*
 * Mixes voices into one buffer on the audio thread, while other threads steer a voice through its
 * atomics alone. The mutex guards the list of voices; a voice leaves it after the buffer in which
 * it ended or faded out.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

Voice::Voice(std::shared_ptr<const Bytes> mp3, std::string source, double startMillis, int loops, double volume)
    : _stream(std::move(mp3), std::move(source)),
      _loopsLeft(loops),
      _gain(static_cast<float>(volume)),
      _wantedGain(_gain),
      _position(startMillis) {
    if (startMillis > 0) _stream.seek(startMillis);
}

void Voice::mixInto(std::span<float> output, std::span<float> scratch) {
    // Read once, so that a stop arriving halfway cannot finish the voice before a buffer has faded
    // it to zero.
    const bool stopping = _stopping;
    const std::size_t count = decode(scratch);
    // A change of volume is spread over the buffer, as a step would click.
    const float from = std::exchange(_gain, stopping ? 0 : _wantedGain.load());
    // Going from gain 1 to 0 over 2048 values, value 1024 is scaled by 0.5.
    for (std::size_t i = 0; i < count; ++i) {
        output[i] += scratch[i] * std::lerp(from, _gain, static_cast<float>(i) / static_cast<float>(output.size()));
    }
    _position = _stream.position();
    _finished = stopping || count < output.size();
}

std::size_t Voice::decode(std::span<float> samples) {
    std::size_t filled = _stream.read(samples);
    // The count includes the loop now playing, so 1 means no rewind. One buffer may span several
    // loops of a short sound.
    for (; filled < samples.size() && _loopsLeft > 1; --_loopsLeft) {
        _stream.seek(0);
        const std::size_t more = _stream.read(samples.subspan(filled));
        // A stream that gives nothing even after rewinding would otherwise spin through all its
        // loops.
        if (more == 0) break;
        filled += more;
    }
    return filled;
}

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(_mutex);
    _voices.push_back(std::move(voice));
}

void Mixer::mix(std::span<float> output) {
    const std::lock_guard lock(_mutex);
    std::ranges::fill(output, 0.0f);
    _scratch.resize(output.size());
    for (const auto& voice : _voices) voice->mixInto(output, _scratch);
    std::erase_if(_voices, [](const auto& voice) { return voice->isFinished(); });
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace platform
