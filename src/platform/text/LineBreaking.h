#pragma once

namespace platform {

/// Spaces of either width, and tabs.
bool isSpace(char32_t character);
/// Control codes, joiners and variation selectors, which take no room.
bool isZeroWidth(char32_t character);
/// Whether the character leaves no mark.
inline bool isBlank(char32_t character) {
    return isSpace(character) || isZeroWidth(character);
}

/// Accents, enclosing circles and the kana's sound marks written apart from their character, as in e\u0301 or
/// か\u3099: a text sets each over the character before it, and never parts them.
bool isCombiningMark(char32_t character);

/// Japanese may break almost anywhere: but not inside a Latin word or a number, not before closing punctuation or a
/// small kana, and not after an opening bracket.
bool canBreakBetween(char32_t before, char32_t after);

}  // namespace platform
