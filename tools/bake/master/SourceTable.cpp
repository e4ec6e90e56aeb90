/*
 * Reads the files of one table, spreads its list cells over numbered columns and converts the
 * cells to typed JSON on demand. All changes to the rows happen in the constructor; afterwards
 * toJson(), toObject() and checkLookups() only read them. Conversion treats a filled cell, a cell
 * written empty and a column left out as three different cases.
 */
#include "bake/master/SourceTable.h"

#include <algorithm>

#include "game/model/master/MasterRow.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Json.h"

namespace bake {
namespace {

using platform::Json;

// For the enemy list "drops", the cell "1:500 2:100" fills d:i0 = 1, d:r0 = 500, d:i1 = 2 and d:r1
// = 100.
void spreadList(SourceTable::Row& row, const ListColumn& list) {
    const std::vector<std::string> entries = row.list(list.name);
    // A surplus entry would land in cells that no baked column reads, and so would vanish without
    // a word.
    if (std::ssize(entries) > list.maxEntries) row.fail(fmt::format("{} takes {} entries", list.name, list.maxEntries));
    for (int entry = 0; entry < std::ssize(entries); ++entry) {
        const std::vector<std::string> pieces = orvel::StringUtil::split(entries[entry], ":");
        // Empty pieces are refused too, so "5:" fails and a stored entry is complete.
        if (pieces.size() != list.pieces.size() || std::ranges::count(pieces, "") > 0) {
            row.fail(fmt::format("{}: \"{}\" needs {} pieces between colons", list.name, entries[entry],
                                 list.pieces.size()));
        }
        for (std::size_t piece = 0; piece < pieces.size(); ++piece)
            row.cells[list.columnOf(entry, piece).name] = pieces[piece];
    }
}

/// A requirement with an upper bound of 0 asks for exactly 0 %, and a row without any bound has no requirement. So
/// the upper bounds that a file leaves out can only get their default once it is known that there is one. A bound
/// written empty is 0.
void openUnsaidBounds(SourceTable::Row& row) {
    // br:state counts as well: a row that names only a state also gets both upper bounds.
    const auto isBound = [](const auto& cell) { return cell.first.starts_with("br:"); };
    if (std::ranges::none_of(row.cells, isBound)) return;
    // try_emplace leaves a bound that the row has written as it is.
    for (const char* bound : {"br:hpLessThan", "br:spLessThan"})
        if (!row.blanks.contains(bound)) row.cells.try_emplace(bound, "1000");
}

// The fallback applies only if the column is left out of the file. With makeNum left out the
// result is the number 1; with its cell written empty it is the empty string, whatever the
// column's type. A required column refuses both an empty cell and an empty fallback.
Json typedCell(const SourceTable::Row& row, const Column& column) {
    const bool isWritten = row.cells.contains(column.name) || row.blanks.contains(column.name);
    const std::string text = isWritten ? row.text(column.name) : column.fallback;
    if (text.empty()) {
        if (column.isRequired) row.fail(fmt::format("{} is missing", column.name));
        return text;
    }
    switch (column.type) {
        case Column::Type::INTEGER: return row.toInteger(text);
        case Column::Type::REAL: return row.toReal(text);
        case Column::Type::FLAG: return row.toFlag(text);
        case Column::Type::TEXT: break;
    }
    return text;
}

}  // namespace

std::vector<game::TsvFile::Row> readTableRows(Sources& sources, const std::string& table,
                                              const std::function<bool(std::string_view)>& isColumn) {
    std::vector<game::TsvFile::Row> rows;
    for (const std::string& path : sources.list("master/" + table + "/", ".tsv")) {
        std::ranges::move(game::TsvFile("content/" + path, sources.read(path), isColumn).rows,
                          std::back_inserter(rows));
    }
    return rows;
}

// The bound pointer to schema is used only while the rows are read, so the schema need not outlive
// the constructor.
SourceTable::SourceTable(Sources& sources, const TableSchema& schema)
    : _columns(schema.bakedColumns()),
      _rows(readTableRows(sources, schema.name, std::bind_front(&TableSchema::hasSourceColumn, &schema))) {
    for (Row& row : _rows) {
        for (const ListColumn& list : schema.lists) spreadList(row, list);
        openUnsaidBounds(row);
    }
}

// The header and the rows both follow _columns, so a cell's position matches its column name.
Json SourceTable::toJson() const {
    Json header = Json::array();
    for (const Column& column : _columns) header.push_back(column.name);
    Json table = Json::array({header});
    for (const Row& row : _rows) {
        Json& cells = table.emplace_back(Json::array());
        for (const Column& column : _columns) cells.push_back(typedCell(row, column));
    }
    return table;
}

Json SourceTable::toObject(const Row& row) const {
    Json object = Json::object();
    for (const Column& column : _columns) object[column.name] = typedCell(row, column);
    return object;
}

void SourceTable::checkLookups() const {
    for (const Row& row : _rows) {
        for (const Column& column : _columns) {
            const std::string text = row.text(column.name);
            // In an optional column 0 means no reference. In a required one it is looked up like
            // any other value.
            const bool namesNothing = text.empty() || (text == "0" && !column.isRequired);
            if (column.lookup.knows && !namesNothing && !column.lookup.knows(text)) {
                row.fail(fmt::format("{}: there is no {} \"{}\"", column.name, column.lookup.what, text));
            }
        }
    }
}

}  // namespace bake
