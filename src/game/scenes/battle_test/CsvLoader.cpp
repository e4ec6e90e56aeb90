#include "game/scenes/battle_test/CsvLoader.h"

#include "orvel/util/StringUtil.h"
#include "platform/core/Unicode.h"
#include "platform/io/Files.h"

namespace game {

std::vector<CsvLoader::Row> CsvLoader::load(const std::string& name) {
    const std::string path = pathOf(name);
    const std::string text = Files::readText(Files::installed(path));
    // A table is typed text: a byte that no editor writes there means that the file was damaged.
    if (text.find('\0') != std::string::npos || !isWellFormed(text))
        throw FormatError(fmt::format("{}: not a table of text", path));
    return parse(text);
}

std::string CsvLoader::pathOf(const std::string& name) {
    return "battle_test/" + name + ".csv";
}

std::vector<CsvLoader::Row> CsvLoader::parse(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    std::vector<Row> rows;
    if (text.empty()) return rows;
    for (;;) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        rows.push_back(StringUtil::split(std::string(line), ","));
        if (line.size() == text.size()) return rows;
        text.remove_prefix(line.size());
        // What follows the last line end is a last row, with one empty cell when the file ends there.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
}

}  // namespace game
