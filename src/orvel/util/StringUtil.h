#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orvel/Prelude.h"

namespace orvel {

struct StringUtil {
    StringUtil() = delete;

    static std::string concat(const std::vector<std::string>& parts, std::string_view separator);
    /// Empty pieces are kept, so there is always one more piece than there are separators.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// Without the ASCII white space at both ends.
    static std::string trim(std::string_view text);
    /// Every occurrence, from the left; `search` is never empty.
    static std::string replace(std::string_view text, std::string_view search, std::string_view replacement);
    static std::string replaceFirst(std::string text, std::string_view search, std::string_view replacement);
    /// The number without its fraction; 0 for a text that is no number.
    static int toIntOrZero(std::string_view text);
    static std::string zeroPadding(std::int64_t number, int digits);

    /// The display width in half-width units: a UTF-16 unit above 255 counts 2.
    static int getLengthIn2byteChar(std::string_view text);
    static int getNumLine(std::string_view text);
    /// Wraps at a width in half-width units. No line is empty.
    static std::vector<std::string> splitString(std::string_view text, int width);
};

}  // namespace orvel
