#pragma once

#include "bake/core/Step.h"

namespace bake {

/// Each fonts/NAME.fnt is checked and becomes font/NAME.fnt, with a blank font/NAME.png.
std::vector<Job> planFonts(Sources& sources);

}  // namespace bake
