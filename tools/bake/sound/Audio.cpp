/*
 * Measures and shapes sound in memory and encodes it as MP3. The shaping methods change the
 * samples in place, and those that alter the length keep whole frames, so that the channels stay
 * in step.
 */
#include "bake/sound/Audio.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake {

double Audio::peak() const {
    float largest = 0;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    return largest;
}

double Audio::rms() const {
    double sum = 0;
    // Expects at least one sample, as the sum is divided by their number.
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size());
}

void Audio::amplify(double gain) {
    for (float& sample : samples) sample *= gain;
}

void Audio::limit() {
    constexpr double KNEE = 0.6;
    constexpr double HEADROOM = 0.28;  // Stays short of 1: encoding overshoots a little.
    for (float& sample : samples) {
        const double excess = std::abs(sample) - KNEE;
        // Up to 0.6 nothing changes; beyond it the curve bends towards 0.88 without reaching past
        // it. A sample of 1 has an excess of 0.4 and comes out at about 0.85.
        if (excess > 0) sample = std::copysign(KNEE + HEADROOM * std::tanh(excess / HEADROOM), sample);
    }
}

void Audio::foldIntoLoop(double seconds) {
    const std::size_t length = indexAt(seconds);
    // The remainder lets a tail longer than the loop wrap round repeatedly: with a length of 4,
    // sample 9 is added to sample 1. The length must not be 0 here.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Audio::trimSilentEnd() {
    // About 54 dB below the loudest sample. If all samples are zero, none exceeds it and the sound
    // becomes empty.
    const double silence = peak() / 500;
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [=](float sample) { return std::abs(sample) > silence; });
    samples.resize((samples.rend() - last) / channels * channels);
}

std::string Audio::encodeMp3() const {
    static std::mutex tablesMutex;  // Setting an encoder up fills tables that all of them share.
    std::unique_lock setUp(tablesMutex);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    lame_set_num_channels(lame.get(), channels);
    lame_set_in_samplerate(lame.get(), RATE);
    lame_set_out_samplerate(lame.get(), RATE);
    lame_set_brate(lame.get(), channels == 1 ? 96 : 128);
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("The MP3 encoder could not be set up");
    // Only the setup needs the lock; encoding itself can run on several threads at once.
    setUp.unlock();

    const int frames = static_cast<int>(samples.size() / channels);
    std::vector<unsigned char> mp3(frames * 5 / 4 + 16384);
    const int room = static_cast<int>(mp3.size());
    int size = channels == 1
                   ? lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), frames, mp3.data(), room)
                   : lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data(), frames, mp3.data(), room);
    if (size < 0) throw std::runtime_error("The MP3 encoder failed");
    // Appends what the encoder still holds back, behind the bytes written so far.
    size += lame_encode_flush(lame.get(), mp3.data() + size, room - size);
    // Overwrites the space that LAME reserved at the start. It must follow the flush, when the
    // final length is known.
    lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
    return {mp3.begin(), mp3.begin() + size};
}

}  // namespace bake
