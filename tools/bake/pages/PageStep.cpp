/*
 * Plans one job for each .htm page, which writes it unchanged under doc/.
 */
#include "bake/pages/PageStep.h"

namespace bake {

std::vector<Job> planPages(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("pages", ".htm")) {
        // The path is captured by value, because the job runs after the loop variable is gone.
        jobs.push_back(
            {stemOf(path), [path](JobContext& job) { job.write("doc/" + stemOf(path) + ".htm", job.read(path)); }});
    }
    return jobs;
}

}  // namespace bake
