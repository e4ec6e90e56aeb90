#pragma once

#include "bake/core/ContentError.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One line of a content file, without its line break.
struct SourceLine {
    Place place;
    std::string text;

    /// The text split at spaces and tabs, up to a word that begins with "#". Empty for a blank or comment line.
    std::vector<std::string> words() const;

    /// Reads `word` as a number, or throws a ContentError at this line.
    int integer(std::string_view word) const;
    double real(std::string_view word) const;
};

std::vector<SourceLine> splitLines(const std::string& file, std::string_view text);

}  // namespace bake
