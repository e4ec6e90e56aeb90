#pragma once

#include <string>
#include <vector>

#include "bake/core/SourceLine.h"

namespace bake {

/// The tune of a score: the staff steps of its first voice's notes, without rests, chords or accidentals, so that a
/// tune played in another key or mode is still the same tune.
std::vector<int> melodyOf(const std::vector<SourceLine>& score);

/// How many notes in a row two tunes share, moving by the same steps wherever each of them is.
int longestSharedRun(const std::vector<int>& first, const std::vector<int>& second);

}  // namespace bake
