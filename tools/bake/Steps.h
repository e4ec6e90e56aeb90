#pragma once

#include "bake/core/Step.h"

namespace bake {

std::vector<Step> allSteps();

}  // namespace bake
