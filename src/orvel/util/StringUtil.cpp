/*
 * Helpers for joining, cutting, converting and measuring UTF-8 text. replace() is split() followed
 * by concat(), so it shares their treatment of empty separators. The width functions decode the
 * text to whole characters first and count in half widths, so a line is never cut inside a
 * character.
 */
#include "orvel/util/StringUtil.h"

#include <charconv>

#include <fmt/format.h>
#include "platform/core/Numbers.h"

#include <algorithm>

#include "platform/core/Unicode.h"

namespace orvel {
namespace {

int halfWidthsOf(char32_t character) {
    // Characters above 0xFFFF count as 4, those above 0xFF as 2 and the rest as 1.
    if (character > 0xFFFF) return 4;
    return character > 0xFF ? 2 : 1;
}

}  // namespace

std::string StringUtil::concat(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 each time and would loop forever, so the text is then
    // returned whole. "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (auto end = text.find(separator); end != text.npos && !separator.empty(); end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string StringUtil::trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(SPACE);
    // No first character means that the text is empty or all white space.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

std::string StringUtil::replace(std::string_view text, std::string_view search, std::string_view replacement) {
    return concat(split(text, search), replacement);
}

std::string StringUtil::replaceFirst(std::string text, std::string_view search, std::string_view replacement) {
    const std::size_t found = text.find(search);
    if (found != std::string::npos) text.replace(found, search.size(), replacement);
    return text;
}

int StringUtil::toIntOrZero(std::string_view text) {
    const std::string digits = trim(text);
    const char* end = digits.data() + digits.size();
    double number = 0;
    // The whole text must be a number, so "12px" gives 0. Reading a double lets "1e3" through as
    // 1000. An empty text also ends at `end`, with the number still 0.
    return std::from_chars(digits.data(), end, number).ptr == end ? toInt32(number) : 0;
}

std::string StringUtil::zeroPadding(std::int64_t number, int digits) {
    // 7 with 3 digits gives "007"; a longer number is not cut. The minimum of 1 keeps negative
    // widths from fmt, which would throw.
    return fmt::format("{:0>{}}", number, std::max(digits, 1));
}

int StringUtil::getLengthIn2byteChar(std::string_view text) {
    int width = 0;
    for (const char32_t character : toUtf32(text)) width += halfWidthsOf(character);
    return width;
}

int StringUtil::getNumLine(std::string_view text) {
    return 1 + static_cast<int>(std::ranges::count(text, '\n'));
}

std::vector<std::string> StringUtil::splitString(std::string_view text, int width) {
    std::vector<std::string> lines;
    int used = 0;
    for (const char32_t character : toUtf32(text)) {
        // At width 4, "abcdef\ngh" gives "abcd", "ef" and "gh". A character wider than the whole
        // width still gets a line of its own.
        if (character == '\n' || used + halfWidthsOf(character) > width) used = 0;
        if (character == '\n') continue;
        // Lines are opened only when a character needs one, so blank lines vanish: "a\n\nb" gives
        // two lines here but counts as three in getNumLine().
        if (used == 0) lines.emplace_back();
        lines.back() += toUtf8(character);
        used += halfWidthsOf(character);
    }
    return lines;
}

}  // namespace orvel
