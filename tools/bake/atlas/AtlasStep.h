#pragma once

#include "bake/core/Step.h"

namespace bake {

/// Each atlas of art/atlases/*.def becomes img/NAME.png and img/NAME.xml.
std::vector<Job> planAtlases(Sources& sources);

}  // namespace bake
