#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// What the game's name field lets through and what a diagnosis makes of it, for the game and for its server alike.

/// A name longer than this, in UTF-16 units, makes no creature once the ignored signs are gone...
inline constexpr int MAX_DIAGNOSIS_NAME_LENGTH = 8;
/// ...but for this one.
inline constexpr std::string_view THE_ONE_LONG_NAME = "毛むくじゃらぴるけ";
/// As typed, with the signs that a diagnosis ignores.
inline constexpr int MAX_TYPED_NAME_LENGTH = 10;
/// The ASCII signs that a diagnosis takes out of a name, beside the katakana middle dot.
inline constexpr std::string_view IGNORED_NAME_SIGNS = " \t\n\v\f\r=-_.";
inline constexpr std::string_view IGNORED_MIDDLE_DOT = "・";

/// Whether a text field keeps the character when it is typed or pasted. It drops control characters, the invisible
/// ones that turn the text around them right to left or hide it, or that would make a name look like another (but
/// where changesItsNeighbours()), and those that no typeface draws: the private uses and the noncharacters.
bool isTypeable(char32_t character);

/// Whether the character is a pictograph, or a symbol, arrow or dingbat that has an emoji form.
bool isEmoji(char32_t character);

/// Joins emoji into one picture, as in 👨‍👩‍👧; anywhere else it only hides itself.
inline constexpr char32_t ZERO_WIDTH_JOINER = U'\u200D';
/// Keeps two letters apart that would join, as in the Persian می‌خواهم.
inline constexpr char32_t ZERO_WIDTH_NON_JOINER = U'\u200C';

/// Whether the character at `at`, which shows nothing by itself, changes the picture of those around it: a joiner
/// between two emoji, a joiner or a non-joiner between two letters of a script that joins or forms conjuncts, a
/// selector of the picture or the text form after a character that has both, a selector of an ideograph's form after
/// it, a Mongolian selector but the newest after its letter, or a tag of a flag's region between 🏴 and the cancel tag.
/// A text field keeps such a character, though isTypeable() refuses it alone.
bool changesItsNeighbours(std::u32string_view text, std::size_t at);

/// Whether the text is what a text field gives: well-formed UTF-8 of characters that it keeps, neither empty nor
/// longer than `maxLength` UTF-16 units. Every text that a player stores for others to read is one.
bool isTypedText(std::string_view text, int maxLength);

/// Whether the text is a name that the name input gives to a diagnosis: well-formed UTF-8 of characters that a text
/// field keeps, in their half-width forms, without the signs that a diagnosis takes out, neither empty nor too long.
bool isDiagnosisName(std::string_view name);

}  // namespace platform
