#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/core/Sources.h"
#include "bake/master/Schema.h"
#include "game/model/master/TsvFile.h"
#include "platform/core/JsonFwd.h"

namespace bake {

/// The rows of all of content/master/<table>/*.tsv, file after file in the order of their names.
std::vector<game::TsvFile::Row> readTableRows(Sources& sources, const std::string& table,
                                              const std::function<bool(std::string_view)>& isColumn);

/// One master table as the designers wrote it, with its lists spread over their columns.
class SourceTable {
public:
    using Row = game::TsvFile::Row;

    SourceTable(Sources& sources, const TableSchema& schema);

    const std::vector<Row>& rows() const { return _rows; }

    /// The line of column names, then a list of typed cells for each row.
    platform::Json toJson() const;
    /// A row's typed cells by column name.
    platform::Json toObject(const Row& row) const;

    /// Refuses a cell that names what the loaded master data do not have.
    void checkLookups() const;

private:
    std::vector<Column> _columns;
    std::vector<Row> _rows;
};

}  // namespace bake
