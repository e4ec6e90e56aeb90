#include "bake/master/MasterStep.h"

#include <algorithm>

#include "bake/master/FlagNames.h"
#include "bake/master/LoadedMaster.h"
#include "bake/master/Lookups.h"
#include "bake/master/Tables.h"
#include "game/model/job/JobTable.h"
#include "game/model/master/MasterRow.h"

namespace bake {
namespace {

void bakeTables(JobContext& job) {
    const LoadedMaster master(job);
    job.write("_master/master.json", platform::writeJson(master.json()));
}

void bakeJobTable(JobContext& job) {
    const platform::Runtime runtime;
    loadJobs(job);
    job.write(game::JobTable::BAKED_FILE, job.read("master/jobs.tsv"));
}

void bakeFlagNames(JobContext& job) {
    std::vector<std::string> byId(1);
    for (const auto& [id, name] : readFlagNames(job)) {
        byId.resize(id);
        byId.push_back(name);
    }
    job.write("_master/flagnames.json", platform::writeJson(byId));
}

/// A misspelt folder would otherwise simply not be read.
void checkFolders(Sources& sources) {
    const std::vector<TableSchema> tables = masterTables();
    for (const std::string& path : sources.list("master/", ".tsv")) {
        const auto isIn = [&](const std::string& table) { return path.starts_with("master/" + table + "/"); };
        if (path != "master/jobs.tsv" && !isIn("Flag") && std::ranges::none_of(tables, isIn, &TableSchema::name)) {
            throw ContentError({path}, "this folder is no table");
        }
    }
}

void checkJobSkills(const LoadedMaster& master) {
    // Jobs can be written before there is any skill for them to learn.
    const bool hasSkills = master.json()["SkillMagic"].size() > 1;
    if (!hasSkills) return;
    const game::JobTable& table = platform::single<game::JobTable>();
    for (const game::Job* job : table.jobs) {
        for (const auto& [candidates, lookup] : {std::pair(&job->useSkillCandidates, lookups::ACTIVE_SKILL),
                                                 std::pair(&job->abilityCandidates, lookups::ABILITY)}) {
            for (const game::Candidate& candidate : *candidates) {
                if (lookup.knows(candidate.data)) continue;
                throw platform::FormatError(
                    fmt::format("{}: there is no {} {}", table.placeOf(*job), lookup.what, candidate.data));
            }
        }
    }
}

/// A job of its own, so that the game can still be tried while a row that is named has yet to be written.
void checkReferences(JobContext& job) {
    checkFolders(job);
    const LoadedMaster master(job);
    master.checkLookups();
    checkJobSkills(master);
}

}  // namespace

std::vector<Job> planMaster(Sources&) {
    return {{"tables", bakeTables}, {"jobs", bakeJobTable}, {"flags", bakeFlagNames}, {"references", checkReferences}};
}

}  // namespace bake
