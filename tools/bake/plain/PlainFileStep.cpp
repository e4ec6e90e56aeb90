/*
 * Plans one job for each listed page and table, which writes the file's content unchanged to the
 * path it was read from.
 */
#include "bake/plain/PlainFileStep.h"

namespace bake {

std::vector<Job> planPlainFiles(Sources& sources) {
    constexpr std::pair<const char*, const char*> KINDS[] = {{"doc", ".htm"}, {"battle_test", ".csv"}};
    std::vector<Job> jobs;
    for (const auto& [folder, extension] : KINDS) {
        for (const std::string& path : sources.list(folder, extension))
            jobs.push_back({path, [path](JobContext& job) { job.write(path, job.read(path)); }});
    }
    return jobs;
}

}  // namespace bake
