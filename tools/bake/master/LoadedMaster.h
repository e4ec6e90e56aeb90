#pragma once

#include <map>
#include <string>

#include "bake/master/SourceTable.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace bake {

/// Reads content/master/jobs.tsv into the current run.
void loadJobs(Sources& sources);

/// The master tables, read from their sources and loaded by the game's own readers. While it lives, `$master()` and
/// `JobHolder` answer on this thread, which is how any step checks what its content names.
class LoadedMaster {
public:
    explicit LoadedMaster(Sources& sources);

    /// The content of master.json.
    const platform::Json& json() const { return _json; }

    const std::vector<SourceTable::Row>& rowsOf(const std::string& table) const { return _tables.at(table).rows(); }

    /// Refuses a cell that names a constant or a record that does not exist.
    void checkLookups() const;

private:
    platform::Json boxesToJson() const;
    void refuseStrayFloors() const;

    platform::Runtime _runtime;
    std::map<std::string, SourceTable> _tables;
    platform::Json _json;
};

}  // namespace bake
