#pragma once

#include <string>
#include <string_view>

namespace platform {

// Strings are UTF-8; lengths, limits and hashes count UTF-16 units. Whatever is malformed becomes U+FFFD.

/// Holds no malformed sequence.
bool isWellFormed(std::string_view text);
/// For a message that quotes what a file holds: every byte of a malformed sequence, and every control character but
/// for the line end, becomes \xNN, so that a damaged file shows as text that any font can draw.
std::string printable(std::string_view text);
std::u16string toUtf16(std::string_view text);
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u16string_view units);
std::string toUtf8(std::u32string_view characters);
std::string toUtf8(char32_t character);

int utf16Length(std::string_view text);
/// `count` units from `start` (all the rest when negative). A character that would be cut in half is left out.
std::string utf16Substring(std::string_view text, int start, int count = -1);

}  // namespace platform
