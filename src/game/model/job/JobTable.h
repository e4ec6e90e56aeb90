#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/job/Job.h"
#include "orvel/util/WeightedRandomChoicer.h"

namespace game {

/// The run's jobs, behind JobHolder. The baker and tests put one made from the source in place with `emplaceSingle`.
class JobTable {
public:
    static constexpr const char* BAKED_FILE = "_master/jobs.tsv";

    std::vector<const Job*> jobs;  // in the order of the table
    std::map<int, const Job*> byId;
    WeightedRandomChoicer<const Job*> chooser;

    /// Reads the installed table.
    JobTable();
    /// A bad row is a FormatError that names the file and the line.
    JobTable(std::string_view fileName, std::string_view text);
    JobTable(const JobTable&) = delete;

    /// "file:line" of a job's row.
    const std::string& placeOf(const Job& job) const { return _places.at(job.id); }

private:
    std::deque<Job> _records;
    std::map<int, std::string> _places;
};

}  // namespace game
