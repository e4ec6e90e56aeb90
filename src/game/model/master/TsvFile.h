#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A table as designers write it: a line of column names, then a row a line, with tabs between the cells. Blank
/// lines and lines that begin with "#" are passed over, and "\n" in a cell is a line break.
/// Whatever is wrong with it is a FormatError that begins "file:line:".
struct TsvFile {
    struct Row {
        std::string place;                                      // "file:line"
        std::map<std::string, std::string, std::less<>> cells;  // by column, without the empty ones
        std::set<std::string, std::less<>> blanks;              // the file's columns that this row leaves empty

        /// Empty for an empty cell.
        std::string text(std::string_view column) const;
        int integer(std::string_view column, int whenEmpty = 0) const { return toInteger(text(column), whenEmpty); }
        bool flag(std::string_view column) const { return toFlag(text(column)); }
        /// The pieces of a cell; none for an empty one.
        std::vector<std::string> list(std::string_view column, std::string_view separator = " ") const;

        // Strict conversions of a cell or a piece of one. A flag is "true", "false" or empty.
        int toInteger(std::string_view text, int whenEmpty = 0) const;
        double toReal(std::string_view text) const;
        bool toFlag(std::string_view text) const;

        [[noreturn]] void fail(std::string_view reason) const;
    };

    std::vector<Row> rows;

    /// Refuses a column for which `isColumn` is false, so that a misspelt one is not silently ignored.
    TsvFile(std::string_view fileName, std::string_view text, const std::function<bool(std::string_view)>& isColumn);
};

}  // namespace game
