/*
 * Turns the word lists and the table of special names under names/ into three outputs. The parts
 * job copies four dictionaries into one JSON object. The special job checks each row, groups the
 * records by the hash of their name, and writes them as one run of JSON texts plus an index of
 * where each text lies. The two jobs share no state: the second reads the dictionaries again to
 * refuse special names that are also ordinary ones. A bad row ends the job through ContentError or
 * row.fail.
 */
#include "bake/names/NameStep.h"

#include <algorithm>
#include <set>

#include "bake/master/LoadedMaster.h"
#include "bake/master/Lookups.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/master/MasterRow.h"
#include "game/model/master/TsvFile.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/diagnose/NameImpressionHolder.h"
#include "game/service/master/UniqueNameStore.h"

namespace bake {
namespace {

using platform::Json;
using Row = game::TsvFile::Row;

constexpr const char* SPECIAL_NAMES = "names/special.tsv";

/// The keys of parts.json, and their sources.
constexpr std::pair<const char*, const char*> DICTIONARIES[] = {
    {"familyNames", "names/family.txt"},
    {"maleLastNames", "names/male.txt"},
    {"femaleLastNames", "names/female.txt"},
    {"commonLastNames", "names/common.txt"},
};

/// In the order of game::JobType.
constexpr std::string_view JOB_TYPES[] = {
    "ATTACKER", "ALLROUNDER",     "SHOOTER",          "HEALER", "BANAL_MAN", "BANAL_WOMAN", "WOMAN",
    "MONSTER",  "DEMON",          "IKEMEN",           "BIJIN",  "SMART",     "OMOSHIRO",    "WARU",
    "KUZU",     "HIGH_CLASS_MAN", "HIGH_CLASS_WOMAN", "FIRE",   "ICE",       "WIND",        "SPARK",
};

// Gathers the words of all lines in file order. The duplicate check starts afresh with each call,
// so one part may stand in two dictionaries but not twice in the same one.
std::vector<std::string> readDictionary(Sources& sources, const std::string& path) {
    std::vector<std::string> parts;
    std::set<std::string> seen;
    for (const SourceLine& line : sources.lines(path)) {
        for (const std::string& part : line.words()) {
            if (!seen.insert(part).second) throw ContentError(line.place, "{} is listed already", part);
            parts.push_back(part);
        }
    }
    return parts;
}

void bakeNameParts(JobContext& job) {
    Json dictionaries;
    for (const auto& [key, path] : DICTIONARIES) dictionaries[key] = readDictionary(job, path);
    job.write(game::NameImpressionHolder::FILE_NAME, platform::writeJson(dictionaries));
}

// TsvFile is given this as its test of column names, so a column that toSpecialRecord begins to
// read has to be listed here too. The match is exact, including case.
bool isSpecialNameColumn(std::string_view column) {
    constexpr std::string_view COLUMNS[] = {"name",   "job",           "jobType", "balls",
                                            "skills", "individuality", "serif",   "forReward"};
    return std::ranges::count(COLUMNS, column) > 0;
}

// Relies on row.fail not returning, as the job is dereferenced right after it.
int jobIdOf(const Row& row) {
    const game::Job* job = game::JobHelper::findByRefName(row.text("job"));
    if (!job) row.fail(fmt::format("there is no job {}", row.text("job")));
    return job->id;
}

// The id is the position in JOB_TYPES, so HEALER, the fourth entry, gives 3. Reordering that array
// would change the ids in the baked records.
int jobTypeIdOf(const Row& row) {
    const auto type = std::ranges::find(JOB_TYPES, row.text("jobType"));
    if (type == std::end(JOB_TYPES)) row.fail(fmt::format("there is no job type {}", row.text("jobType")));
    return static_cast<int>(type - std::begin(JOB_TYPES));
}

// Takes a plain function pointer, so the tests passed in must be lambdas without captures. The ids
// keep the order of the cell, and repeated ids are kept.
std::vector<int> idsOf(const Row& row, std::string_view column, bool (*exists)(int id)) {
    std::vector<int> ids;
    for (const std::string& word : row.list(column)) {
        ids.push_back(row.toInteger(word));
        if (!exists(ids.back())) row.fail(fmt::format("{}: there is no {}", column, word));
    }
    return ids;
}

Json toSpecialRecord(const Row& row) {
    const auto isBall = [](int id) { return id >= 0 && id <= 5; };
    const auto isAbility = [](int id) { return lookups::ABILITY.knows(id); };
    const auto isSkill = [](int id) { return lookups::ABILITY.knows(id) || lookups::ACTIVE_SKILL.knows(id); };
    Json record = {
        {"name", row.text("name")},
        {"serif", row.text("serif")},
        {"ballIds", idsOf(row, "balls", isBall)},
        {"skills", idsOf(row, "skills", isSkill)},
        {"forReward", row.flag("forReward")},
    };
    // The two job keys are left out, rather than set to a default, when the row has no such cell.
    if (row.cells.contains("job")) record["jobId"] = jobIdOf(row);
    if (row.cells.contains("jobType")) record["jobTypeId"] = jobTypeIdOf(row);
    // The record holds a single id: without any the key is absent, and with several the last one
    // stays.
    for (const int id : idsOf(row, "individuality", isAbility)) record["individualityId"] = id;
    return record;
}

/// The records of each name, by its hash.
std::map<int, Json> readSpecialNames(Sources& sources) {
    // One set for all four dictionaries, since a special name may not equal a part from any of
    // them.
    std::set<std::string> ordinaryNames;
    for (const auto& [key, path] : DICTIONARIES) {
        for (const std::string& part : readDictionary(sources, path)) ordinaryNames.insert(part);
    }

    std::map<int, Json> recordsByHash;
    const game::TsvFile file(fmt::format("content/{}", SPECIAL_NAMES), sources.read(SPECIAL_NAMES),
                             isSpecialNameColumn);
    for (const Row& row : file.rows) {
        const std::string name = row.text("name");
        // A name must already be in the form that getDiagnoseName gives, because the hash below is
        // taken from the text as it is written here.
        if (name.empty() || game::DiagnoseService::getDiagnoseName(name) != name) {
            row.fail("names are looked up without their spaces, dots and dashes");
        }
        if (ordinaryNames.contains(name)) row.fail(fmt::format("{} is an ordinary name", name));

        // Rows of the same name gather in one list under their hash. A different name with an
        // equal hash is refused, because the hash is the only key in the index.
        Json& records = recordsByHash[game::UniqueNameStore::calcHashCode(name)];
        if (!records.empty()) {
            const std::string firstName = records.front()["name"];
            if (firstName != name) row.fail(fmt::format("the game cannot tell this name from {}", firstName));
            if (row.cells.contains("jobType")) row.fail("only the first row of a name can have a job type");
        }
        records.push_back(toSpecialRecord(row));
    }
    return recordsByHash;
}

void bakeSpecialNames(JobContext& job) {
    // Built before the rows are read and kept until the end of the function, so that it is there
    // throughout the job, ability and skill lookups.
    const LoadedMaster master(job);
    Json index = Json::object();
    std::string data;
    // The map is ordered by hash, so the output does not depend on the order in which different
    // names stand in the table.
    for (const auto& [hash, records] : readSpecialNames(job)) {
        const std::string text = platform::writeJson(records);
        // Offset and length in bytes, taken before the text is appended. Texts of 40 and 25 bytes
        // get {0, 40} and {40, 25}.
        index[std::to_string(hash)] = {data.size(), text.size()};
        data += text;
    }
    job.write("_name/index.json", platform::writeJson(index));
    job.write("_name/names.data", data);
}

}  // namespace

std::vector<Job> planNames(Sources&) {
    return {{"parts", bakeNameParts}, {"special", bakeSpecialNames}};
}

}  // namespace bake
