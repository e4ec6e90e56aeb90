#pragma once

#include "bake/core/Step.h"

namespace bake {

/// What is installed as it stands: the web view's pages, and the battle runner's tables and report resources.
std::vector<Job> planPlainFiles(Sources& sources);

}  // namespace bake
