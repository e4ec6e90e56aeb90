#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {
class MasterCell;
}

namespace bake {

/// What a cell has to name: a constant of the game or another record. Asked once the tables have been loaded.
struct Lookup {
    std::string_view what;
    bool (*knows)(const game::MasterCell& cell) = nullptr;
};

/// A column of master.json.
struct Column {
    enum class Type { INTEGER, REAL, FLAG, TEXT };

    std::string name;
    Type type = Type::TEXT;
    /// Stands in for the cells of a column that a file leaves out. A cell written empty reaches the game empty, which
    /// it reads as 0, false or nothing.
    std::string fallback;
    Lookup lookup;
    bool isRequired = false;

    Column required() &&;
    Column naming(Lookup target) &&;
};

/// A source column that holds entries such as "1:500 2:100", and stands for numbered groups of columns.
struct ListColumn {
    std::string name;
    int firstNumber = 0;
    int maxEntries = 0;
    /// The pieces of an entry, between its colons. "{}" in a name stands for the entry's number.
    std::vector<Column> pieces;

    Column columnOf(int entry, std::size_t piece) const;
};

/// A table whose rows stand in content/master/<name>/*.tsv.
struct TableSchema {
    std::string name;
    std::vector<Column> columns;
    std::vector<ListColumn> lists;

    bool hasSourceColumn(std::string_view column) const;
    /// The plain columns, then those that the lists stand for.
    std::vector<Column> bakedColumns() const;
};

}  // namespace bake
