#pragma once

#include <set>

#include "bake/core/Step.h"

namespace bake {

/// Scores and recipes below content/sound → sound/NAME.mp3.
std::vector<Job> planSounds(Sources& sources);

/// The names of all music and effects, for checking references.
std::set<std::string> soundNames(Sources& sources);
/// The MP3 of one of them, for a bundle that carries it. An unknown name is a ContentError at `namedAt`.
std::string bakeSound(Sources& sources, const std::string& name, const Place& namedAt = {});

}  // namespace bake
