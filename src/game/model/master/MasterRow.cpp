/*
 * Keeps table cells in the type they came in and converts them when they are read. A MasterRow
 * finds the cell by column name, and its read overloads convert it through MasterCell to the
 * field's type. Text that is no number raises no error here, so callers that need strictness have
 * to check for it.
 */
#include "game/model/master/MasterRow.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/core/Numbers.h"

namespace game {

namespace {

// operator[] returns a reference, so a missing column needs a cell that outlives the call.
const MasterCell ABSENT_CELL;

double numberOfText(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACES);
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(SPACES) - first + 1);
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text has to be used up: "12a" stops at the a and gives NaN, not 12.
    return parsed.ec == std::errc() && parsed.ptr == end ? number : NOT_A_NUMBER;
}

}  // namespace

bool MasterCell::isBlank() const {
    const auto* text = std::get_if<std::string>(&_value);
    return text ? text->empty() : isAbsent();
}

bool MasterCell::isWholeNumber() const {
    return isNumber() && toNumber() == std::trunc(toNumber());
}

double MasterCell::toNumber() const {
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    if (const auto* flag = std::get_if<bool>(&_value)) return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&_value)) return numberOfText(*text);
    return NOT_A_NUMBER;
}

int MasterCell::toInt() const {
    return toInt32(toNumber());
}

bool MasterCell::toBool() const {
    if (isBlank()) return false;
    // Any text that is not empty is true, even "0" and "false".
    return std::holds_alternative<std::string>(_value) || toNumber() != 0;
}

std::string MasterCell::toText() const {
    if (const auto* number = std::get_if<double>(&_value)) return numberToString(*number);
    if (const auto* flag = std::get_if<bool>(&_value)) return fmt::to_string(*flag);
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    return {};
}

const MasterCell& MasterRow::operator[](std::string_view column) const {
    const auto found = _cells.find(column);
    return found == _cells.end() ? ABSENT_CELL : found->second;
}

MasterRow MasterRow::withPrefix(std::string_view prefix) const {
    MasterRow group;
    // The map is sorted, so columns that share a prefix stand together and the walk can stop at
    // the first that lacks it.
    for (auto cell = _cells.lower_bound(prefix); cell != _cells.end() && cell->first.starts_with(prefix); ++cell) {
        // Cutting off the same prefix keeps the order, so each name belongs at the end: "bp:hp"
        // becomes "hp".
        group._cells.emplace_hint(group._cells.end(), cell->first.substr(prefix.size()), cell->second);
    }
    return group;
}

void MasterRow::read(std::string_view column, int& field) const {
    // An empty text is not absent: it overwrites the field's default with 0.
    if (const auto& cell = (*this)[column]; !cell.isAbsent()) field = cell.toInt();
}

void MasterRow::read(std::string_view column, double& field) const {
    if (const auto& cell = (*this)[column]; !cell.isAbsent()) field = cell.toNumber();
}

void MasterRow::read(std::string_view column, bool& field) const {
    if (const auto& cell = (*this)[column]; !cell.isAbsent()) field = cell.toBool();
}

void MasterRow::read(std::string_view column, std::string& field) const {
    if (const auto& cell = (*this)[column]; !cell.isAbsent()) field = cell.toText();
}

}  // namespace game
