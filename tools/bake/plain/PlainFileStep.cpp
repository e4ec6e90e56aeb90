#include "bake/plain/PlainFileStep.h"

namespace bake {

std::vector<Job> planPlainFiles(Sources& sources) {
    constexpr std::pair<const char*, const char*> KINDS[] = {{"doc", ".htm"}, {"battle_test", ".csv"}};
    std::vector<Job> jobs;
    for (const auto& [folder, extension] : KINDS) {
        for (const std::string& path : sources.list(folder, extension))
            jobs.push_back({path, [path](JobContext& job) { job.write(path, job.read(path)); }});
    }
    for (const auto& [system, installed] : REPORT_RESOURCES) {
        jobs.push_back(
            {installed, [system, installed](JobContext& job) {
                 if (!job.exists(system)) {
                     throw std::runtime_error(fmt::format(
                         "{} is missing; it comes with the packages libjs-bootstrap and libjs-jquery", system));
                 }
                 job.write(installed, job.read(system));
             }});
    }
    return jobs;
}

}  // namespace bake
