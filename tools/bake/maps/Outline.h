#pragma once

#include "bake/core/Sources.h"

#include <string>
#include <vector>

namespace bake {

/// A line of a map file, without its indentation, and the lines that are indented below it.
struct Statement {
    SourceLine line;
    std::vector<std::string> words;
    std::vector<Statement> body;

    const std::string& keyword() const { return words.front(); }
    const Place& place() const { return line.place; }
    /// The text after the first word.
    std::string rest() const;
};

using Outline = std::vector<Statement>;

/// The files as one outline, with every `include` and every snippet replaced by what it stands for.
Outline readOutline(Sources& sources, const std::vector<std::string>& paths);

}  // namespace bake
