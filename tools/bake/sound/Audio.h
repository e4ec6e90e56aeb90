#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace bake {

/// Sound in memory: interleaved samples, full scale at 1.
struct Audio {
    static constexpr int RATE = 44100;

    int channels = 1;
    std::vector<float> samples;

    double seconds() const { return static_cast<double>(samples.size()) / channels / RATE; }
    std::size_t indexAt(double seconds) const {
        return static_cast<std::size_t>(std::lround(seconds * RATE)) * channels;
    }
    double peak() const;
    double rms() const;

    void amplify(double gain);
    /// Rounds off what comes near full scale, so that nothing clips.
    void limit();
    /// Cuts to that length and mixes what rang on beyond it into the start, so that the loop has no seam.
    void foldIntoLoop(double seconds);
    void trimSilentEnd();

    /// With the header that tells a decoder the exact length.
    std::string encodeMp3() const;
};

}  // namespace bake
