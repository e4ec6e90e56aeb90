#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// How many characters from `at` a phone draws as one emoji picture: a flag, a keycap, an emoji with its skin tone or
/// presentation selector, and emoji joined into one, as in 👨‍👩‍👧. 0 where no emoji begins, as before a
/// character that is drawn as text unless a selector asks for the picture (☀ alone, but not ☀️).
std::size_t emojiSequenceLength(std::u32string_view text, std::size_t at);

/// Whether an emoji sequence may begin with the character: false for letters, kana and kanji, which a text is made of,
/// so that they need no closer look.
inline bool mayBeginEmoji(char32_t character) {
    if (character < 0x80) return (character >= U'0' && character <= U'9') || character == U'#' || character == U'*';
    if (character < 0x2000) return character == U'\u00A9' || character == U'\u00AE';
    if (character < 0x3000) return true;
    if (character < 0x1F000)
        return character == U'\u3030' || character == U'\u303D' || character == U'\u3297' || character == U'\u3299';
    return character <= 0x1FAFF;
}

}  // namespace platform
