/*
 * Turns the text of the job table into Job records and indexes them by order, by id and by weight.
 * Lists of column names paired with Job members drive the reading: readJob walks them to fill a
 * record, and isJobColumn walks the same lists to tell TsvFile which names are known. The
 * constructor then stores each record and hands its address to the indexes. A bad row stops the
 * load.
 */
#include "game/model/job/JobTable.h"

#include <algorithm>

#include "game/model/Prelude.h"
#include "game/model/master/TsvFile.h"
#include "game/model/party/BattlerRole.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Numbers.h"
#include "platform/io/Files.h"

namespace game {
namespace {

using Row = TsvFile::Row;

/// Columns that fill a field of one type.
template <class Field>
using JobColumns = std::initializer_list<std::pair<std::string_view, Field Job::*>>;

// A new plain column needs only an entry in the list of its type, since readJob and isJobColumn
// both follow the lists.
constexpr JobColumns<int> NUMBER_COLUMNS = {
    {"id", &Job::id},
    {"ballRank", &Job::ballRank},
    {"jobRank", &Job::jobRank},
    {"weight", &Job::weight},
    {"expType", &Job::expType},
    {"levelLimit", &Job::levelLimit},
    {"battlePowerBase", &Job::battlePowerBase},
    {"addBattlePowerPerLevel", &Job::addBattlePowerPerLevel},
    {"imageIndex", &Job::imageIndex},
    {"allowBallRank", &Job::allowBallRank},
};
constexpr JobColumns<std::string> TEXT_COLUMNS = {
    {"refName", &Job::refName},
    {"displayName", &Job::displayName},
    {"attackEffect", &Job::attackEffect},
    {"explain", &Job::explain},
};
constexpr JobColumns<bool> FLAG_COLUMNS = {
    {"lock", &Job::lock},
    {"isRare", &Job::isRare},
    {"isPowerup", &Job::isPowerup},
};
constexpr JobColumns<ParameterGrowth> GROWTH_COLUMNS = {
    {"hp", &Job::hpGrowth},
    {"sp", &Job::spGrowth},
    {"atk", &Job::attackGrowth},
    {"def", &Job::defenseGrowth},
    {"matk", &Job::magicalAttackGrowth},
    {"mdef", &Job::magicalDefenseGrowth},
    {"speed", &Job::speedGrowth},
    {"avoid", &Job::avoidGrowth},
    {"hit", &Job::hitGrowth},
};
constexpr JobColumns<std::vector<Candidate>> CANDIDATE_COLUMNS = {
    {"skills", &Job::useSkillCandidates},
    {"abilities", &Job::abilityCandidates},
};

// The three names at the end are spelled out because readJob handles them by hand. A column read
// there must be added here too.
bool isJobColumn(std::string_view name) {
    const auto holdsName = [name](const auto& columns) {
        return std::ranges::any_of(columns, [name](const auto& column) { return column.first == name; });
    };
    return holdsName(NUMBER_COLUMNS) || holdsName(TEXT_COLUMNS) || holdsName(FLAG_COLUMNS) ||
           holdsName(GROWTH_COLUMNS) || holdsName(CANDIDATE_COLUMNS) || name == "role" || name == "knowledge" ||
           name == "serifu";
}

/// Reads "792" or "186 early1".
ParameterGrowth readGrowth(const Row& row, std::string_view column) {
    // The start value isn't in the table but is derived from the goal. It is a double so that the
    // division keeps its fraction for the rounding: 186 / 25 = 7.44 starts at 7, and 792 / 25 =
    // 31.68 starts at 32.
    constexpr double GOAL_PER_START = 25;
    const std::vector<std::string> words = row.list(column);
    // A lone goal means the normal curve. An unknown curve name leaves this empty, which the next
    // check reports.
    const auto curve = words.size() == 2 ? growthComputeByName(words[1]) : GrowthCompute::normal;
    if (words.empty() || words.size() > 2 || !curve)
        row.fail(fmt::format("{} needs a goal and at most a curve", column));
    const int goal = row.toInteger(words[0]);
    return {toInt32(roundHalfUp(goal / GOAL_PER_START)), goal, *curve};
}

/// Reads "11046:1 11048:1@3".
std::vector<Candidate> readCandidates(const Row& row, std::string_view column) {
    std::vector<Candidate> candidates;
    for (const std::string& entry : row.list(column)) {
        // "11048:1@3" splits into "11048:1" and "3", giving data 11048, rare 1 and level 3.
        // Without the @ part the level is 1.
        const std::vector<std::string> atLevel = StringUtil::split(entry, "@");
        const std::vector<std::string> idAndDivisor = StringUtil::split(atLevel[0], ":");
        if (idAndDivisor.size() != 2 || atLevel.size() > 2) row.fail(fmt::format("\"{}\" is not id:divisor", entry));
        candidates.push_back({.data = row.toInteger(idAndDivisor[0]),
                              .rare = row.toInteger(idAndDivisor[1]),
                              .level = atLevel.size() == 2 ? row.toInteger(atLevel[1]) : 1});
    }
    return candidates;
}

Job readJob(const Row& row) {
    Job job;
    for (const auto& [column, field] : NUMBER_COLUMNS) job.*field = row.integer(column);
    for (const auto& [column, field] : TEXT_COLUMNS) job.*field = row.text(column);
    for (const auto& [column, field] : FLAG_COLUMNS) job.*field = row.flag(column);
    for (const auto& [column, field] : GROWTH_COLUMNS) job.*field = readGrowth(row, column);
    for (const auto& [column, field] : CANDIDATE_COLUMNS) job.*field = readCandidates(row, column);
    for (const std::string& id : row.list("knowledge")) job.knowledge.push_back(row.toInteger(id));
    // The bar is the separator here, in place of the default that the other lists use.
    job.serifu = row.list("serifu", "|");
    job.role = BattlerRole::getByName(row.text("role"));
    if (!job.role) row.fail(fmt::format("\"{}\" is no role", row.text("role")));
    return job;
}

}  // namespace

JobTable::JobTable() : JobTable(BAKED_FILE, Files::readText(Files::installed(BAKED_FILE))) {}

JobTable::JobTable(std::string_view fileName, std::string_view text) {
    for (const Row& row : TsvFile(fileName, text, isJobColumn).rows) {
        // The indexes keep pointers to the record, so it must be in its final place first. A deque
        // doesn't move its elements when it grows at the end; a vector would, and leave those
        // pointers dangling.
        const Job& job = _records.emplace_back(readJob(row));
        // emplace leaves the earlier job in the map when the id is a duplicate. The row's own
        // place is recorded only at the end of the loop body, so placeOf still names the earlier
        // row in the message.
        if (!byId.emplace(job.id, &job).second) row.fail(fmt::format("{} has this id already", placeOf(job)));
        jobs.push_back(&job);
        chooser.add(&job, job.weight);
        _places[job.id] = row.place;
    }
    // Every diagnosis draws from it, and the boot is the place to say so.
    if (jobs.empty()) throw FormatError(fmt::format("{}: holds no job", fileName));
}

}  // namespace game
