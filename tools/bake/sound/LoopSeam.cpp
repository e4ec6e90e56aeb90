/*
 * Judges whether a looping sound can be heard to start over. A sound is measured once into a set
 * of figures: the step across the seam, the levels and silence on both sides, and what is usual
 * nearby or at the bar lines. The verdict and the printed line work from those figures alone. An
 * MP3 can be decoded into the same form, so that the encoded result is what gets measured.
 */
#include "bake/sound/LoopSeam.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Mp3Stream.h"

namespace bake {
namespace {

/// Below this a sample is silence: 60 dB under full scale.
constexpr double SILENCE = 0.001;
/// A gap shorter than this is not heard as one.
constexpr double LONGEST_QUIET = 0.02;
/// A seam step this many times the largest step around it is a click, unless it is too small to hear.
constexpr double CLICK_RATIO = 2.5;
constexpr double SMALLEST_CLICK = 0.02;
/// A change of level beyond this at the seam sounds like a cut, unless the tune changes as much at its bar lines.
constexpr double LARGEST_LEVEL_CHANGE = 12;
constexpr double LEVEL_MARGIN = 3;

double rmsOf(const Audio& audio, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += audio.samples[i] * audio.samples[i];
    // All channels count together. An empty range gives 0 and no division by zero.
    return std::sqrt(sum / std::max<std::size_t>(to - from, 1));
}

double decibels(double ratio) {
    // The floor of 1e-6 stands for -120 dB and keeps silence from giving minus infinity. A ratio
    // of 2 is about 6 dB.
    return 20 * std::log10(std::max(ratio, 1e-6));
}

}  // namespace

double LoopSeam::levelChange() const {
    return decibels(startRms / std::max(endRms, 1e-9));
}

std::string LoopSeam::fault() const {
    if (peak < SILENCE) return {};  // Silence that is meant to be, such as a tune of none.
    // Both silences are added, because in the loop they follow each other: 12 ms and 10 ms make
    // one gap of 22 ms, over the limit of 20.
    if (silentEnd + silentStart > LONGEST_QUIET)
        return fmt::format("the loop falls silent for {:.0f} ms at its seam ({:.0f} ms before it, {:.0f} ms after)",
                           (silentEnd + silentStart) * 1000, silentEnd * 1000, silentStart * 1000);
    // A step of 0.05 is a click where the usual step is 0.01 (limit 0.025), but not where it is
    // 0.03 (limit 0.075).
    if (jump > SMALLEST_CLICK && jump > CLICK_RATIO * usualStep)
        return fmt::format("the loop clicks at its seam: a step of {:.3f}, where the steps around it reach {:.3f}",
                           jump, usualStep);
    // The limit is 12 dB until the bar lines change by more than 9; at 10 dB there it rises to 13.
    if (std::abs(levelChange()) > std::max(LARGEST_LEVEL_CHANGE, usualLevelChange + LEVEL_MARGIN))
        return fmt::format("the level jumps by {:+.1f} dB at the loop's seam, and by at most {:.1f} dB at a bar line",
                           levelChange(), usualLevelChange);
    return {};
}

std::string LoopSeam::describe() const {
    return fmt::format(
        "{:5.1f} s  rms {:.3f}  peak {:.3f}  seam step {:.4f} (around it {:.4f})  "
        "level {:+5.1f} dB ({:.3f} > {:.3f}; at bar lines up to {:.1f})  silent {:.0f} + {:.0f} ms",
        seconds, rms, peak, jump, usualStep, levelChange(), endRms, startRms, usualLevelChange, silentEnd * 1000,
        silentStart * 1000);
}

LoopSeam measureSeam(const Audio& audio, double barSeconds) {
    const std::size_t channels = audio.channels;
    const std::size_t size = audio.samples.size();
    // In samples, not frames: 0.05 s are 2205 frames, or 4410 samples in stereo. In a short sound
    // each window is at most half of it, in whole frames, so the two never overlap.
    const std::size_t window = std::min(audio.indexAt(LoopSeam::WINDOW), size / 2 / channels * channels);
    LoopSeam seam{.seconds = audio.seconds(), .peak = audio.peak(), .rms = size == 0 ? 0 : audio.rms()};
    // With fewer than two frames there are no neighbours to compare, and the remaining figures
    // stay 0.
    if (size < 2 * channels) return seam;

    const auto& samples = audio.samples;
    for (std::size_t c = 0; c < channels; ++c) {
        // Samples are compared within one channel: the first frame with the last one here, and
        // each frame with the one before it below.
        seam.jump = std::max<double>(seam.jump, std::abs(samples[c] - samples[size - channels + c]));
        for (std::size_t i = channels + c; i < window; i += channels)
            seam.usualStep = std::max<double>(seam.usualStep, std::abs(samples[i] - samples[i - channels]));
        for (std::size_t i = size - window + channels + c; i < size; i += channels)
            seam.usualStep = std::max<double>(seam.usualStep, std::abs(samples[i] - samples[i - channels]));
    }
    seam.endRms = rmsOf(audio, size - window, size);
    seam.startRms = rmsOf(audio, 0, window);
    // A line counts only if a full window follows it before the end, so a loop of 8 s with bars of
    // 2 s is measured at 2, 4 and 6 s; 8 s is the seam itself. A bar must be no shorter than the
    // window, which is also counted back from the line.
    for (double bar = barSeconds; barSeconds > 0 && audio.indexAt(bar) + window < size; bar += barSeconds) {
        const std::size_t line = audio.indexAt(bar);
        const double change =
            decibels(rmsOf(audio, line, line + window) / std::max(rmsOf(audio, line - window, line), 1e-9));
        seam.usualLevelChange = std::max(seam.usualLevelChange, std::abs(change));
    }

    const auto loud = [](float sample) { return std::abs(sample) > SILENCE; };
    // Without any loud sample both searches run through the whole sound, and each side then counts
    // as silent for its full length.
    const auto first = std::find_if(samples.begin(), samples.end(), loud) - samples.begin();
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud) - samples.rbegin();
    const double perSecond = static_cast<double>(Audio::RATE) * channels;
    // Whole frames only.
    const auto firstFrame = first / channels;
    // In stereo, a first loud sample at index 5 belongs to frame 2, so 2 frames, or 4 samples, are
    // silent.
    const auto lastFrame = last / channels;
    seam.silentStart = static_cast<double>(firstFrame * channels) / perSecond;
    seam.silentEnd = static_cast<double>(lastFrame * channels) / perSecond;
    return seam;
}

Audio decodeMp3(const std::string& mp3) {
    platform::Mp3Stream stream(std::make_shared<const platform::Bytes>(mp3.begin(), mp3.end()), "the baked sound");
    Audio audio{.channels = platform::Mp3Stream::CHANNELS};
    std::vector<float> buffer(1 << 16);
    // The stream is read in blocks until it returns 0, which ends the loop.
    while (const std::size_t count = stream.read(buffer))
        audio.samples.insert(audio.samples.end(), buffer.begin(), buffer.begin() + count);
    return audio;
}

}  // namespace bake
