/*
 * Turns the source tables into one JSON document keyed by table name and hands it to the game's
 * own parser. The constructor fixes the order: jobs, then the tables, then the boxes merged out of
 * two tables, then the check on floors, and the parse last. The parsed rows are kept beside the
 * JSON, so a parse error can be reported at its source row, and lookups can be checked once the
 * parse is done.
 */
#include "bake/master/LoadedMaster.h"

#include <algorithm>

#include "bake/master/Tables.h"
#include "game/model/job/JobTable.h"
#include "game/service/MasterService.h"

namespace bake {
namespace {

// Cuts at the last colon, so "a.tsv:12" gives "a.tsv" and an earlier colon in the path does no
// harm.
std::string fileOf(const SourceTable::Row& row) {
    return row.place.substr(0, row.place.rfind(':'));
}

/// Gathers the columns "kinds:n" and "num:n" into the list of pairs that the game reads.
platform::Json boxToJson(const platform::Json& columns) {
    platform::Json box = {{"candidates", platform::Json::array()}, {"weights", platform::Json::array()}};
    for (const auto& [name, cell] : columns.items()) {
        if (cell == "") continue;
        if (name.starts_with("kinds:")) {
            box["candidates"].push_back(platform::Json::array({cell}));
        } else if (name.starts_with("num:")) {
            // Completes the pair that the kinds cell opened, so kinds:1 = 3 and num:1 = 2 become
            // [3, 2]. The columns must therefore arrive in the order of bakedColumns(), each kinds
            // just before its num.
            box["candidates"].back().push_back(cell);
        } else {
            box[name] = cell;
        }
    }
    return box;
}

}  // namespace

void loadJobs(Sources& sources) {
    platform::Runtime::current().emplaceSingle<game::JobTable>("content/master/jobs.tsv",
                                                               sources.read("master/jobs.tsv"));
}

LoadedMaster::LoadedMaster(Sources& sources) {
    loadJobs(sources);
    for (const TableSchema& schema : masterTables()) {
        const SourceTable& table = _tables.try_emplace(schema.name, sources, schema).first->second;
        // The box tables are left out here because boxesToJson() joins both under BOX_TABLE.
        if (schema.name != BOX_TABLE && schema.name != BOX_CONTENT_TABLE) _json[schema.name] = table.toJson();
    }
    _json[BOX_TABLE] = boxesToJson();
    refuseStrayFloors();
    try {
        game::$master().parseJson(_json);
    } catch (const game::MasterRowError& error) {
        // toJson() puts the header at index 0, so row 1 of such a table is rows()[0].
        _tables.at(error.table).rows().at(error.row - 1).fail(error.reason);
    }
}

void LoadedMaster::checkLookups() const {
    for (const auto& [name, table] : _tables) table.checkLookups();
}

platform::Json LoadedMaster::boxesToJson() const {
    const SourceTable& boxTable = _tables.at(BOX_TABLE);
    platform::Json boxes = platform::Json::array();
    for (const SourceTable::Row& row : boxTable.rows()) boxes.push_back(boxToJson(boxTable.toObject(row)));

    const SourceTable& contentTable = _tables.at(BOX_CONTENT_TABLE);
    for (const SourceTable::Row& row : contentTable.rows()) {
        const platform::Json entry = contentTable.toObject(row);
        const auto box = std::ranges::find_if(boxes, [&](const auto& each) { return each["id"] == entry["box"]; });
        // fail() must not return, since box is dereferenced right after.
        if (box == boxes.end()) row.fail(fmt::format("there is no box {}", row.text("box")));
        // Groups count from 1: a box with three candidates takes groups 1 to 3.
        const int group = entry["group"];
        if (group < 1 || group > std::ssize((*box)["candidates"]))
            row.fail(fmt::format("the box has no group {}", group));
        (*box)["weights"].push_back(
            {group, entry["startStage"], entry["endStage"], entry["itemInfoId"], entry["weight"]});
    }
    return boxes;
}

/// A row without an id is a further floor of the stage above it, which must not be another file's.
void LoadedMaster::refuseStrayFloors() const {
    // Starts empty, so a floor on the very first row is refused as well.
    std::string fileOfStage;
    for (const SourceTable::Row& row : _tables.at("Stage").rows()) {
        if (row.cells.contains("id")) fileOfStage = fileOf(row);
        if (fileOf(row) != fileOfStage) row.fail("a floor needs its stage above it");
    }
}

}  // namespace bake
