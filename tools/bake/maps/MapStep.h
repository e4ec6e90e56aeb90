#pragma once

#include "bake/core/Step.h"

namespace bake {

/// content/maps becomes the event files, the tile maps and the event index; see docs/maps.md.
std::vector<Job> planMaps(Sources& sources);

}  // namespace bake
