#pragma once

#include "bake/core/Sources.h"
#include "bake/sound/Audio.h"

namespace bake {

/// Plays an ABC score on the General MIDI sound font. Whatever abc2midi warns of is a ContentError.
/// The length of a bar, from the score's meter and tempo; none without a meter.
double secondsPerBar(Sources& sources, const std::string& path);

Audio renderScore(Sources& sources, const std::string& path, bool loops);

}  // namespace bake
