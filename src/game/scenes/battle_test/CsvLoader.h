#pragma once

#include <string>
#include <vector>

#include "game/model/Prelude.h"

namespace game {

/// The runner's tables: UTF-8, without quoting or trimming. Any of CR, LF and CR LF ends a row.
struct CsvLoader {
    using Row = std::vector<std::string>;

    CsvLoader() = delete;

    /// `battle_test/NAME.csv` of the install directory. Throws an IoError or, for bytes that are no text, a
    /// FormatError, either naming the file.
    static std::vector<Row> load(const std::string& name);
    /// As the install names it.
    static std::string pathOf(const std::string& name);
    static std::vector<Row> parse(std::string_view text);
};

}  // namespace game
