#pragma once

#include "bake/core/Step.h"

namespace bake {

/// Each picture of art/images/FOLDER/** becomes FOLDER/NAME.png; one job a source file.
std::vector<Job> planImages(Sources& sources);

}  // namespace bake
