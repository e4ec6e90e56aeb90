#pragma once

#include "bake/core/Step.h"

namespace bake {

/// content/master → _master/master.json, jobs.tsv and flagnames.json.
std::vector<Job> planMaster(Sources& sources);

}  // namespace bake
