/*
 * Cuts content text into numbered lines, lines into words and words into numbers; a malformed
 * number is reported at the place its line carries.
 */
#include "bake/core/SourceLine.h"

#include <charconv>
#include <sstream>

namespace bake {
namespace {

template <typename Number>
Number parseNumber(const Place& place, std::string_view word, std::string_view kind) {
    Number value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" yields 12 without reaching
    // the end and is refused.
    if (error != std::errc{} || stop != end) {
        throw ContentError(place, "\"{}\" is not {}", word, kind);
    }
    return value;
}

}  // namespace

std::vector<std::string> SourceLine::words() const {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word && !word.starts_with('#');) {
        result.push_back(word);
    }
    return result;
}

int SourceLine::integer(std::string_view word) const {
    return parseNumber<int>(place, word, "a whole number");
}

double SourceLine::real(std::string_view word) const {
    return parseNumber<double>(place, word, "a number");
}

std::vector<SourceLine> splitLines(const std::string& file, std::string_view text) {
    std::vector<SourceLine> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        // getline cuts at "\n" only, so a file with "\r\n" breaks would leave "\r" on its lines.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        // size() is read before the push, so the first line gets number 1.
        lines.push_back({{file, static_cast<int>(lines.size()) + 1}, line});
    }
    return lines;
}

}  // namespace bake
