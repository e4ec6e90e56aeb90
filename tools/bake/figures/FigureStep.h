#pragma once

#include "bake/core/Step.h"

namespace bake {

/// art/creatures becomes img/chara_velquin.png, and art/objects img/obj.png.
std::vector<Job> planFigures(Sources& sources);

}  // namespace bake
