#pragma once

#include "bake/core/Step.h"

namespace bake {

/// Refuses master rows that load well but would not play as their author meant: a skill that always misses, a box
/// that opens empty, an enemy that never acts. It makes no file.
std::vector<Job> planDesignRules(Sources& sources);

}  // namespace bake
