#pragma once

#include "bake/core/Sources.h"

#include <cstdint>
#include <map>

namespace bake {

/// The colours (0xAARRGGBB) that the letters of a pixel grid stand for. "." is always transparent.
class Palette {
public:
    /// art/palette.txt, which all pixel art starts from.
    static Palette shared(Sources& sources);

    /// Adds or replaces a colour from a line such as "k 22202e" or, with alpha, "z 22202e80".
    void define(const SourceLine& line);

    /// Throws a ContentError at `place` for a letter without a colour.
    std::uint32_t colour(char letter, const Place& place) const;

    /// What a mapping such as "ab>cd" asks for: the colour of c in place of that of a, and d for b.
    std::map<std::uint32_t, std::uint32_t> replacements(std::string_view mapping, const Place& place) const;

private:
    std::map<char, std::uint32_t> _colours = {{'.', 0}};
};

}  // namespace bake
