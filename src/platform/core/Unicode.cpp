/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and measures it in UTF-16 units. Decoding
 * replaces malformed sequences first, so the unchecked converters of the utf8 library meet only
 * valid input. Encoding goes through the toUtf8() of a single character, which replaces surrogates
 * and values beyond Unicode. Length and substring build on these conversions, so they count the
 * replacement character where the input is malformed.
 */
#include "platform/core/Unicode.h"

#include <utf8.h>

namespace platform {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

std::string wellFormed(std::string_view text) {
    std::string result;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

int unitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool isSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

bool isWellFormed(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string printable(std::string_view text) {
    std::string result;
    const auto escape = [&result](char byte) {
        constexpr std::string_view DIGITS = "0123456789ABCDEF";
        const auto value = static_cast<unsigned char>(byte);
        result += "\\x";
        result += DIGITS[value >> 4];
        result += DIGITS[value & 0xF];
    };
    auto at = text.begin();
    while (at != text.end()) {
        auto next = at;
        std::uint32_t character = 0;
        // A broken sequence gives up one byte at a time: decoding starts again at the very next
        // byte, so valid text right after the damage survives.
        if (utf8::internal::validate_next(next, text.end(), character) != utf8::internal::UTF8_OK) {
            escape(*at++);
            continue;
        }
        const bool isControl = (character < 0x20 && character != '\n') || (character >= 0x7F && character < 0xA0);
        if (isControl) {
            // A control character may take two bytes, and each is escaped: U+0085 comes out as
            // \xC2\x85.
            for (; at != next; ++at) escape(*at);
        } else {
            result.append(at, next);
            at = next;
        }
    }
    return result;
}

std::u16string toUtf16(std::string_view text) {
    const std::string valid = wellFormed(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string toUtf32(std::string_view text) {
    const std::string valid = wellFormed(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string toUtf8(char32_t character) {
    if (isSurrogate(character) || character > 0x10FFFF) character = REPLACEMENT_CHARACTER;
    std::string text;
    utf8::unchecked::append(character, std::back_inserter(text));
    return text;
}

std::string toUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += toUtf8(character);
    return text;
}

std::string toUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        const bool startsPair =
            (character & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200), which is
        // 0x1F600. The increment steps over the second half, which is used up here.
        if (startsPair) character = 0x10000 + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
        text += toUtf8(character);
    }
    return text;
}

int utf16Length(std::string_view text) {
    return static_cast<int>(toUtf16(text).size());
}

std::string utf16Substring(std::string_view text, int start, int count) {
    std::string result;
    int position = 0;
    for (const char32_t character : toUtf32(text)) {
        const int end = position + unitsOf(character);
        // Both units of a pair must lie in the range: one at position 0 is left out for start 1,
        // and also for start 0 with count 1.
        if (position >= start && (count < 0 || end - start <= count)) result += toUtf8(character);
        position = end;
    }
    return result;
}

}  // namespace platform
