#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/Font.h"

namespace platform {

/// A script that the game's first typefaces lack, or draw only in part, with a typeface of its own: its letters are
/// shaped together, as a phone shapes them, so that Arabic letters join and Indic vowel signs and conjuncts form.
struct Script {
    /// HarfBuzz's tag for it.
    std::uint32_t tag;
    bool isRightToLeft;
    /// Its Noto typeface, as "NotoSansHebrew".
    std::string_view family;
    /// Without one, bold is drawn from the regular file.
    bool hasBold;

    /// Under the typefaces' folder.
    std::string file(FontWeight weight) const;
};

/// Beside those of scriptOf(), for the blocks that lie apart from Latin letters, kana and kanji.
const Script* scriptInBlocks(char32_t character);

/// The script whose typeface draws the character, or null for one that the first typefaces draw. Most texts are Latin
/// letters, kana, kanji and emoji, which lie before every block of a script, between two far apart or past them all:
/// they need no search.
inline const Script* scriptOf(char32_t character) {
    if (character < 0x0530 || (character >= 0x2E80 && character < 0xA000) ||
        (character > 0xFEFE && character < 0x10000) || character >= 0x1F000)
        return nullptr;
    return scriptInBlocks(character);
}

/// Its place among the scripts, each a rank of its own among the typefaces.
std::size_t indexOf(const Script& script);
const Script& scriptAt(std::size_t index);
std::size_t numScripts();

/// How many characters from `at` are of the script of the character at `at`, which is shaped as one run.
std::size_t scriptRunLength(std::u32string_view text, std::size_t at);

}  // namespace platform
