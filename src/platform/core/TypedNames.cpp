#include "platform/core/TypedNames.h"

#include <algorithm>

#include "platform/core/Unicode.h"

namespace platform {

bool isTypeable(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    const bool isControl = character < U' ' || within(U'\x7F', U'\x9F');
    // Marks of direction, embeddings, overrides and isolates; joiners and the byte-order mark, which show nothing.
    const bool isInvisible = within(U'\u200B', U'\u200F') || within(U'\u202A', U'\u202E') ||
                             within(U'\u2060', U'\u206F') || character == U'\uFEFF' || within(U'\uFFF9', U'\uFFFB');
    return !isControl && !isInvisible && !within(U'\xD800', U'\xDFFF') && character <= U'\U0010FFFF';
}

bool isTypedText(std::string_view text, int maxLength) {
    const std::u32string characters = toUtf32(text);
    return !characters.empty() && toUtf8(characters) == text && std::ranges::all_of(characters, isTypeable) &&
           utf16Length(text) <= maxLength;
}

bool isDiagnosisName(std::string_view name) {
    const std::u32string characters = toUtf32(name);
    if (characters.empty() || toUtf8(characters) != name) return false;
    for (const char32_t character : characters) {
        // The name field gives full-width ASCII and the ideographic space in their half-width forms.
        const bool isFullWidth = (character >= U'\uFF01' && character <= U'\uFF5E') || character == U'\u3000';
        const bool isIgnored =
            (character < 0x80 && IGNORED_NAME_SIGNS.find(static_cast<char>(character)) != std::string_view::npos) ||
            toUtf8(character) == IGNORED_MIDDLE_DOT;
        if (!isTypeable(character) || isFullWidth || isIgnored) return false;
    }
    return utf16Length(name) <= MAX_DIAGNOSIS_NAME_LENGTH || name == THE_ONE_LONG_NAME;
}

}  // namespace platform
