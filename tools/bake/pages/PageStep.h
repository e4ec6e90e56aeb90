#pragma once

#include "bake/core/Step.h"

namespace bake {

/// The pages that the game's web view shows: `pages/NAME.htm` is installed as `doc/NAME.htm`.
std::vector<Job> planPages(Sources& sources);

}  // namespace bake
