/*
 * Classifies characters by fixed sets and code ranges to tell where a line may end.
 * isCombiningMark() stands apart, as canBreakBetween() does not ask it.
 */
#include "platform/text/LineBreaking.h"

#include <string_view>

namespace platform {

namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！‼⁉…‥ー〜～ゝゞヽヾ々％）］｝〕〉》」』】’”♪"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ｡､｣･ｰﾞﾟ,.:;?!%)]}";
constexpr std::u32string_view NEVER_LAST = U"（［｛〔〈《「『【‘“｢([{￥＄";

bool isAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

bool belongsToWord(char32_t character) {
    // Takes in accented Latin, digits and ASCII punctuation but not kana or kanji, which start
    // higher.
    return character < 0x2000 && !isSpace(character);
}

}  // namespace

bool isSpace(char32_t character) {
    return isAmong(character, U" \t\u3000");
}

bool isZeroWidth(char32_t character) {
    const auto isIn = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    // Tab is left out, since isSpace() counts it.
    return (character < U' ' && character != U'\t') || isIn(0x7F, 0x9F) || isIn(0x200B, 0x200F) ||
           isIn(0xFE00, 0xFE0F) || character == 0xFEFF || isIn(0xE0000, 0xE007F) || isIn(0xE0100, 0xE01EF);
}

bool isCombiningMark(char32_t character) {
    const auto isIn = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return isIn(0x0300, 0x036F) || isIn(0x1AB0, 0x1AFF) || isIn(0x1DC0, 0x1DFF) || isIn(0x20D0, 0x20FF) ||
           isIn(0xFE20, 0xFE2F) || isIn(0x3099, 0x309A);
}

bool canBreakBetween(char32_t before, char32_t after) {
    // Only `after` is tested for a blank, so in "a b" the break falls behind the space and never
    // before it.
    if (isBlank(after) || isAmong(after, NEVER_FIRST) || isAmong(before, NEVER_LAST)) return false;
    return !(belongsToWord(before) && belongsToWord(after));
}

}  // namespace platform
