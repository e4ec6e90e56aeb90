#include "platform/core/TypedNames.h"

#include "platform/core/Unicode.h"

namespace platform {

bool isEmoji(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // The pictographs, with the symbols, arrows and dingbats that have emoji forms.
    return within(U'\U0001F000', U'\U0001FAFF') || within(U'\u2600', U'\u27BF') || within(U'\u2300', U'\u23FF') ||
           within(U'\u2190', U'\u21FF') || within(U'\u2B00', U'\u2BFF') || within(U'\u25A0', U'\u25FF') ||
           character == U'\u00A9' || character == U'\u00AE' || character == U'\u203C' || character == U'\u2049' ||
           character == U'\u2122' || character == U'\u2139' || character == U'\u24C2' || within(U'\u2934', U'\u2935') ||
           character == U'\u3030' || character == U'\u303D' || character == U'\u3297' || character == U'\u3299';
}

bool isTypeable(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    const bool isControl = character < U' ' || within(U'\x7F', U'\x9F');
    // Marks of direction, embeddings, overrides and isolates; joiners, selectors, tags, fillers, the soft hyphen, the
    // byte-order mark and the other characters that show nothing by themselves.
    const bool isInvisible = character == U'\u00AD' || character == U'\u034F' || character == U'\u061C' ||
                             within(U'\u115F', U'\u1160') || within(U'\u17B4', U'\u17B5') ||
                             within(U'\u180B', U'\u180F') || within(U'\u200B', U'\u200F') ||
                             within(U'\u202A', U'\u202E') || within(U'\u2060', U'\u206F') || character == U'\u3164' ||
                             within(U'\uFE00', U'\uFE0F') || character == U'\uFEFF' || character == U'\uFFA0' ||
                             within(U'\uFFF0', U'\uFFFB') || within(U'\U0001BCA0', U'\U0001BCA3') ||
                             within(U'\U0001D173', U'\U0001D17A') || within(U'\U000E0000', U'\U000E0FFF');
    // No typeface draws the private uses, and the noncharacters are never text.
    const bool isUndrawable = within(U'\uE000', U'\uF8FF') || character >= U'\U000F0000' ||
                              within(U'\uFDD0', U'\uFDEF') || (character & 0xFFFE) == 0xFFFE;
    return !isControl && !isInvisible && !isUndrawable && !within(U'\xD800', U'\xDFFF') && character <= U'\U0010FFFF';
}

namespace {

/// Whether the character at `at` is a zero-width joiner between two emoji, the one before it with or without its
/// variation selector.
bool joinsEmoji(std::u32string_view text, std::size_t at) {
    constexpr char32_t EMOJI_PRESENTATION = U'\uFE0F';
    if (at >= text.size() || text[at] != ZERO_WIDTH_JOINER || at + 1 == text.size() || !isEmoji(text[at + 1]))
        return false;
    std::size_t before = at;
    if (before > 0 && text[before - 1] == EMOJI_PRESENTATION) --before;
    return before > 0 && isEmoji(text[before - 1]);
}

}  // namespace

bool changesItsNeighbours(std::u32string_view text, std::size_t at) {
    if (at >= text.size()) return false;
    const char32_t character = text[at];
    const char32_t before = at > 0 ? text[at - 1] : 0;
    const auto within = [](char32_t other, char32_t first, char32_t last) { return other >= first && other <= last; };
    const auto isIdeograph = [&](char32_t other) {
        return within(other, U'\u3400', U'\u4DBF') || within(other, U'\u4E00', U'\u9FFF') ||
               within(other, U'\uF900', U'\uFAFF') || within(other, U'\U00020000', U'\U0003FFFF');
    };
    const auto isTag = [&](char32_t other) { return within(other, U'\U000E0020', U'\U000E007E'); };
    // The script, by a number of its own, of a letter that joins or forms conjuncts; 0 for any other.
    const auto shapedScriptOf = [&](char32_t other) -> int {
        if (within(other, U'\u0600', U'\u06FF') || within(other, U'\u0750', U'\u077F') ||
            within(other, U'\u08A0', U'\u08FF'))
            return 1;
        if (within(other, U'\u1000', U'\u109F')) return 2;
        if (within(other, U'\u0900', U'\u0DFF') || within(other, U'\u1780', U'\u17FF'))
            return static_cast<int>(other >> 7);
        return 0;
    };
    // Between two letters of such a script, a joiner or a non-joiner asks for another form, as in the Sinhala
    // ශ්‍රී or the Persian می‌خواهم.
    if (character == ZERO_WIDTH_JOINER || character == ZERO_WIDTH_NON_JOINER) {
        const char32_t after = at + 1 < text.size() ? text[at + 1] : 0;
        const bool joinsLetters = shapedScriptOf(before) != 0 && shapedScriptOf(before) == shapedScriptOf(after);
        return joinsLetters || (character == ZERO_WIDTH_JOINER && joinsEmoji(text, at));
    }
    // The picture or the text form of a character that has both, as ❤️ or 1️⃣.
    if (character == U'\uFE0E' || character == U'\uFE0F')
        return isEmoji(before) || within(before, U'0', U'9') || before == U'#' || before == U'*';
    // The forms of an ideograph that a name may be written in, as 葛󠄀.
    if (within(character, U'\uFE00', U'\uFE0D') || within(character, U'\U000E0100', U'\U000E01EF'))
        return isIdeograph(before);
    // A Mongolian selector after its letter; the typeface knows the first three, not the fourth, which is newer.
    if (within(character, U'\u180B', U'\u180F')) return character != U'\u180F' && within(before, U'\u1820', U'\u18AF');
    // The region of a flag such as 🏴󠁧󠁢󠁳󠁣󠁴󠁿, spelt in tags between the black flag and the cancel
    // tag.
    if (isTag(character) || character == U'\U000E007F') {
        std::size_t first = at, end = at;
        while (first > 0 && isTag(text[first - 1])) --first;
        while (end < text.size() && isTag(text[end])) ++end;
        return first > 0 && text[first - 1] == U'\U0001F3F4' && end < text.size() && text[end] == U'\U000E007F' &&
               end > first;
    }
    return false;
}

bool isTypedText(std::string_view text, int maxLength) {
    const std::u32string characters = toUtf32(text);
    if (characters.empty() || toUtf8(characters) != text || utf16Length(text) > maxLength) return false;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (!isTypeable(characters[at]) && !changesItsNeighbours(characters, at)) return false;
    }
    return true;
}

bool isDiagnosisName(std::string_view name) {
    const std::u32string characters = toUtf32(name);
    if (characters.empty() || toUtf8(characters) != name) return false;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        // The name field gives full-width ASCII and the ideographic space in their half-width forms.
        const bool isFullWidth = (character >= U'\uFF01' && character <= U'\uFF5E') || character == U'\u3000';
        const bool isIgnored =
            (character < 0x80 && IGNORED_NAME_SIGNS.find(static_cast<char>(character)) != std::string_view::npos) ||
            toUtf8(character) == IGNORED_MIDDLE_DOT;
        if (!(isTypeable(character) || changesItsNeighbours(characters, at)) || isFullWidth || isIgnored) return false;
    }
    return utf16Length(name) <= MAX_DIAGNOSIS_NAME_LENGTH || name == THE_ONE_LONG_NAME;
}

}  // namespace platform
