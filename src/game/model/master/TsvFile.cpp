/*
 * Splits a tab-separated text into rows whose cells are found by column name. The constructor
 * takes the first line that is neither blank nor a comment as the header, checks it, and files the
 * cells of later lines under its names. Row's converters read the cells on demand and report bad
 * ones through Row::fail, which puts the row's place in front.
 */
#include "game/model/master/TsvFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/model/Prelude.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Error.h"
#include "platform/core/Unicode.h"

namespace game {
namespace {

std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> cells = StringUtil::split(line, "\t");
    // Trimming comes before the written "\n" turns into a line break, so a break at either end of
    // a cell is kept.
    for (std::string& cell : cells) cell = StringUtil::replace(StringUtil::trim(cell), "\\n", "\n");
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    // Empty cells at the end are gone by now, so a line of tabs alone counts as blank and stray
    // tabs at a line's end are no extra cells.
    return cells;
}

template <class Number>
bool readWholeText(std::string_view text, Number& number) {
    // Stopping early is a failure, as is a number out of range: "12x" is refused rather than read
    // as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

TsvFile::TsvFile(std::string_view fileName, std::string_view text,
                 const std::function<bool(std::string_view)>& isColumn) {
    std::vector<std::string> columns;
    int lineNumber = 0;
    for (const std::string& line : StringUtil::split(text, "\n")) {
        Row row{fmt::format("{}:{}", fileName, ++lineNumber)};
        std::vector<std::string> cells = splitCells(line);
        // Skipped lines have already been counted, which keeps the places true to the file.
        if (cells.empty() || line.starts_with('#')) continue;
        if (columns.empty()) {
            columns = std::move(cells);
            for (const std::string& column : columns) {
                if (!isColumn(column)) row.fail(fmt::format("this table has no column \"{}\"", column));
                // emplace keeps the first value of a key, so the cells of a second column with the
                // same name would be lost unnoticed.
                if (std::ranges::count(columns, column) > 1) row.fail(fmt::format("\"{}\" stands twice", column));
            }
            continue;
        }
        if (cells.size() > columns.size())
            row.fail(fmt::format("{} cells for {} columns", cells.size(), columns.size()));
        // Each column ends up in either cells or blanks. With columns a, b and c, a line holding
        // 1, nothing and 3 fills a and c and lists b as blank.
        for (size_t index = 0; index < columns.size(); ++index) {
            if (index < cells.size() && !cells[index].empty())
                row.cells.emplace(columns[index], std::move(cells[index]));
            else
                row.blanks.insert(columns[index]);
        }
        rows.push_back(std::move(row));
    }
}

std::string TsvFile::Row::text(std::string_view column) const {
    const auto found = cells.find(column);
    return found == cells.end() ? "" : found->second;
}

std::vector<std::string> TsvFile::Row::list(std::string_view column, std::string_view separator) const {
    std::vector<std::string> pieces = StringUtil::split(text(column), separator);
    std::erase(pieces, "");
    return pieces;
}

int TsvFile::Row::toInteger(std::string_view text, int whenEmpty) const {
    int number = whenEmpty;
    if (!text.empty() && !readWholeText(text, number)) fail(fmt::format("\"{}\" is not a whole number", text));
    return number;
}

double TsvFile::Row::toReal(std::string_view text) const {
    double number = 0;
    // std::from_chars also reads "inf" and "nan", hence the test for a finite value. An empty text
    // is refused here, unlike in toInteger and toFlag.
    if (!readWholeText(text, number) || !std::isfinite(number)) fail(fmt::format("\"{}\" is not a number", text));
    return number;
}

bool TsvFile::Row::toFlag(std::string_view text) const {
    if (!text.empty() && text != "true" && text != "false") fail(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

void TsvFile::Row::fail(std::string_view reason) const {
    throw FormatError(fmt::format("{}: {}", place, printable(reason)));
}

}  // namespace game
