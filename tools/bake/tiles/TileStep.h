#pragma once

#include "bake/core/Step.h"

namespace bake {

/// Each art/tiles/NAME.tiles becomes _tmxImg/NAME.png, and all of them together _tmx/passages.json.
std::vector<Job> planTileSets(Sources& sources);

}  // namespace bake
