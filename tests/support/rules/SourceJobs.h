#pragma once

#include "game/model/job/JobTable.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace game {

/// Gives the run the real jobs straight from their source, so that a test of the rules needs nothing baked.
inline void useSourceJobs() {
    constexpr const char* SOURCE = "content/master/jobs.tsv";
    Runtime::current().emplaceSingle<JobTable>(SOURCE, Files::readText(SOURCE));
}

}  // namespace game
