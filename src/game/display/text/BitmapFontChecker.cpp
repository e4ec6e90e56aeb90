/*
 * Tests texts against the font named in the current settings, which is looked up on each call, and
 * gathers the characters it lacks in one shared set that dump() reads without emptying.
 */
#include "game/display/text/BitmapFontChecker.h"

#include <set>

#include "kestrun/Kestrun.h"
#include "platform/core/Unicode.h"
#include "platform/text/Font.h"

namespace game {
namespace {

struct MissingCharacters {
    // A set, so repeats are listed once, in code point order.
    std::set<char32_t> characters;
};

FontPtr standardFont() {
    return FontRegistry::current().resolve($k()->setting().standardFontName);
}

}  // namespace

bool BitmapFontChecker::hasChars(std::string_view text) {
    return standardFont()->hasChars(text);
}

void BitmapFontChecker::check(std::string_view text) {
    const FontPtr font = standardFont();
    for (const char32_t character : toUtf32(text))
        if (!font->hasChar(character)) single<MissingCharacters>().characters.insert(character);
}

std::string BitmapFontChecker::dump() {
    const auto& characters = single<MissingCharacters>().characters;
    return toUtf8(std::u32string(characters.begin(), characters.end()));
}

}  // namespace game
