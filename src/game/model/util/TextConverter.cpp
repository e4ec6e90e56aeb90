/*
 * Prepares text for display or comparison by swapping characters or filling in the hero's name;
 * each method returns a new string.
 */
#include "game/model/util/TextConverter.h"

#include <algorithm>

#include "game/model/record/UserData.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Unicode.h"

namespace game {

std::string TextConverter::convert(std::string_view text) {
    std::string converted(text);
    std::ranges::replace(converted, '/', '\n');
    return converted;
}

std::string TextConverter::toHankakuCase(std::string_view text) {
    // The distance between a full-width form and its ASCII character: U+FF21 less 0xFEE0 is
    // U+0041, "A".
    constexpr char32_t FULL_WIDTH_OFFSET = 0xFEE0;
    std::u32string characters = toUtf32(text);
    for (char32_t& character : characters) {
        if (character >= U'！' && character <= U'～') character -= FULL_WIDTH_OFFSET;
        // The ideographic space lies outside that range and needs its own step.
        if (character == U'\u3000') character = U' ';
    }
    return toUtf8(characters);
}

std::string TextConverter::replaceVariables(std::string_view text) {
    return StringUtil::replace(text, "$hero", UserData::current().heroName);
}

}  // namespace game
