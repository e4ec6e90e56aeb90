/*
 * Builds master data from rows written as objects, and starts a run on them. Extra rows are merged
 * while both sides are still objects, because only then can a row be found by its id; afterwards
 * the tables are turned into the header-and-rows form that the parser is given.
 */
#include "support/rules/TestMaster.h"

#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "platform/core/Json.h"
#include "support/rules/SourceJobs.h"

namespace game {

namespace {

void mergeTestRow(Json& rows, const Json& row) {
    const Json id = row.value("id", Json());
    // Only a numeric id can match, so a row without one is appended every time. A match is
    // replaced whole: cells that the new row leaves out are not kept from the old one.
    const auto same =
        std::ranges::find_if(rows, [&](const Json& old) { return id.is_number() && old.value("id", Json()) == id; });
    if (same == rows.end()) {
        rows.push_back(row);
    } else {
        *same = row;
    }
}

Json toHeaderAndRows(const Json& objects) {
    std::vector<std::string> header;
    for (const Json& object : objects) {
        for (const auto& [column, cell] : object.items()) {
            // Columns stand in the order of their first appearance, and missing cells become null:
            // {id: 1} and {id: 2, hp: 50} give [id, hp], [1, null], [2, 50].
            if (!contains(header, column)) header.push_back(column);
        }
    }
    Json table = Json::array();
    table.push_back(header);
    for (const Json& object : objects) {
        Json& cells = table.emplace_back(Json::array());
        for (const std::string& column : header) cells.push_back(object.value(column, Json()));
    }
    return table;
}

}  // namespace

Json testMasterJson(std::string_view moreRows) {
    constexpr const char* SOURCE = "tests/support/rules/TestMaster.json";
    Json master = parseJson(Files::readText(SOURCE), SOURCE);
    const Json more = parseJson(moreRows, "the test's rows");
    for (const auto& [table, rows] : more.items()) {
        // A table name that the source file lacks makes at() throw, so a misspelt name fails the
        // test.
        for (const Json& row : rows) mergeTestRow(master.at(table), row);
    }
    for (auto& [table, rows] : master.items()) {
        // This one table keeps the form it has in the source.
        if (table != "ItemInfoTreasureBox") rows = toHeaderAndRows(rows);
    }
    return master;
}

void useTestMaster(std::string_view moreRows) {
    // The jobs come first, since the town below is created from one.
    useSourceJobs();
    $master().parseJson(testMasterJson(moreRows));
    UserData::current().townRude = Member::create("ケーウの町", JobHolder::TOWN, 1);
    Member::applyRestrict() = true;
}

MemberPtr addTestMember(const Job* job, int level) {
    UserData& record = UserData::current();
    const MemberPtr member = Member::create(fmt::format("{}{}", job->displayName, record.totalCreate + 1), job, level);
    record.addMember(member, /*skipJobZukan=*/false, /*skipParty=*/true);
    return member;
}

}  // namespace game
