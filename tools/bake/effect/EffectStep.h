#pragma once

#include "bake/core/Step.h"

namespace bake {

/// content/effect/NAME.anim → effect/NAME.zip, and sheets with a film strip of each timeline.
std::vector<Job> planEffects(Sources& sources);

/// Throws a ContentError at `namedAt` unless a bundle such as "map.zip" has that timeline.
void requireTimeline(Sources& sources, const std::string& bundleFile, const std::string& timeline,
                     const Place& namedAt);

}  // namespace bake
