/*
 * Maps single letters to colours and turns pairs of letters into a table of colour replacements.
 * Later definitions replace earlier ones, so a copy of the shared palette can be adapted by one
 * pixel file.
 */
#include "bake/picture/Palette.h"

#include <bit>

namespace bake {

Palette Palette::shared(Sources& sources) {
    Palette palette;
    for (const SourceLine& line : sources.lines("art/palette.txt")) {
        if (!line.words().empty()) {
            palette.define(line);
        }
    }
    return palette;
}

void Palette::define(const SourceLine& line) {
    const auto words = line.words();
    // The digits are checked first because stoul would accept a sign and stop quietly at the first
    // character that is not hexadecimal.
    if (words.size() != 2 || words[0].size() != 1 || (words[1].size() != 6 && words[1].size() != 8) ||
        words[1].find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw ContentError(line.place, "a colour is one letter and rrggbb or rrggbbaa");
    }
    const std::string rgba = words[1].size() == 6 ? words[1] + "ff" : words[1];
    // Rotating by 8 bits moves alpha from the lowest byte to the highest: 22202e80 becomes
    // 0x8022202E.
    _colours[words[0].front()] = std::rotr(static_cast<std::uint32_t>(std::stoul(rgba, nullptr, 16)), 8);
}

std::uint32_t Palette::colour(char letter, const Place& place) const {
    const auto found = _colours.find(letter);
    if (found == _colours.end()) {
        throw ContentError(place, "the palette has no colour '{}'", letter);
    }
    return found->second;
}

std::map<std::uint32_t, std::uint32_t> Palette::replacements(std::string_view mapping, const Place& place) const {
    const std::size_t count = mapping.size() / 2;
    // The length must be odd with ">" in the middle: "ab>cd" has 5 characters and ">" at index 2.
    // An empty mapping fails on its length, before it is indexed.
    if (mapping.size() % 2 == 0 || mapping[count] != '>') {
        throw ContentError(place, "\"{}\" should have as many letters before \">\" as after it", mapping);
    }
    std::map<std::uint32_t, std::uint32_t> colours;
    for (std::size_t index = 0; index < count; ++index) {
        // Keyed by colour, not letter: if two letters on the left share a colour, the later pair
        // wins.
        colours[colour(mapping[index], place)] = colour(mapping[count + 1 + index], place);
    }
    return colours;
}

}  // namespace bake
