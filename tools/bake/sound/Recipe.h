#pragma once

#include <map>

#include "bake/core/SourceLine.h"
#include "bake/sound/Audio.h"

namespace bake {

/// A synthesised effect: the line with its name, then one line a layer.
using Recipe = std::vector<SourceLine>;

/// The recipes of a *.sfx file, by name.
std::map<std::string, Recipe> readRecipes(const std::vector<SourceLine>& lines);
Audio synthesise(const Recipe& recipe);

}  // namespace bake
