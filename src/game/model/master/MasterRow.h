#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "game/model/Prelude.h"

namespace game {

/// One loosely typed cell of a master table: absent, a number, a boolean or a text. An empty cell is the empty text.
class MasterCell {
public:
    MasterCell() = default;
    MasterCell(int number) : _value(static_cast<double>(number)) {}
    MasterCell(double number) : _value(number) {}
    MasterCell(bool flag) : _value(flag) {}
    MasterCell(const char* text) : _value(std::string(text)) {}
    MasterCell(std::string text) : _value(std::move(text)) {}

    bool isAbsent() const { return std::holds_alternative<std::monostate>(_value); }
    /// Absent or the empty text; a 0 is not blank.
    bool isBlank() const;
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isWholeNumber() const;

    /// The empty text is 0; an absent cell and a text that is no number are NaN.
    double toNumber() const;
    /// The number cut to 32 bits; whatever is no number gives 0.
    int toInt() const;
    /// False when absent, empty, 0 or false.
    bool toBool() const;
    /// A number gives its decimal text, an absent cell the empty text.
    std::string toText() const;

private:
    std::variant<std::monostate, double, bool, std::string> _value;
};

/// One row of a master table, by column name.
class MasterRow {
public:
    using Cells = std::map<std::string, MasterCell, std::less<>>;

    MasterRow() = default;
    MasterRow(std::initializer_list<Cells::value_type> cells) : _cells(cells) {}

    /// The stored cell stays in its place for as long as the row.
    MasterCell& set(std::string column, MasterCell cell) { return _cells[std::move(column)] = std::move(cell); }

    /// An absent cell when the row lacks the column.
    const MasterCell& operator[](std::string_view column) const;
    bool has(std::string_view column) const { return !(*this)[column].isAbsent(); }

    /// The columns that begin with a prefix such as "bp:", named by the rest.
    MasterRow withPrefix(std::string_view prefix) const;
    const Cells& cells() const { return _cells; }

    /// Stores the cell in a field, converted to its type. The field keeps its default when the column is absent.
    void read(std::string_view column, int& field) const;
    void read(std::string_view column, double& field) const;
    void read(std::string_view column, bool& field) const;
    void read(std::string_view column, std::string& field) const;

private:
    Cells _cells;
};

}  // namespace game
