#pragma once

#include "bake/core/Step.h"

namespace bake {

/// content/names becomes _name/: the parts of suggested names, and the special names with their index.
std::vector<Job> planNames(Sources& sources);

}  // namespace bake
