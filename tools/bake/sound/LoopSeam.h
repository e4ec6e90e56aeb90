#pragma once

#include <string>

#include "bake/sound/Audio.h"

namespace bake {

/// How a sound that loops joins its end to its start, as the game will play it.
struct LoopSeam {
    /// Seconds on either side of the seam that are weighed against each other.
    static constexpr double WINDOW = 0.05;

    double seconds = 0;
    double peak = 0;
    double rms = 0;
    /// The step from the last sample to the first, and the largest step between neighbours within the windows.
    double jump = 0;
    double usualStep = 0;
    /// Of the last and the first window.
    double endRms = 0;
    double startRms = 0;
    /// Seconds of silence before the seam and after it.
    double silentEnd = 0;
    double silentStart = 0;
    /// The largest change of level, in decibels either way, at the bar lines inside the loop: what the tune does
    /// anyway. None when it has no bars.
    double usualLevelChange = 0;

    /// The level at the seam, in decibels from the end to the start.
    double levelChange() const;
    /// Why a listener would hear the seam, or nothing when it is clean.
    std::string fault() const;
    /// One line of figures.
    std::string describe() const;
};

/// With `barSeconds`, the seam's change of level is weighed against those at the bar lines.
LoopSeam measureSeam(const Audio& audio, double barSeconds = 0);

/// Decodes an MP3 as the game does, without the encoder's padding.
Audio decodeMp3(const std::string& mp3);

}  // namespace bake
