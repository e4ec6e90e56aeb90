#pragma once

#include "bake/maps/CompiledMap.h"

namespace bake {

/// The field maps: every *.map below content/maps.
std::vector<std::string> fieldMapPaths(Sources& sources);

/// Throws a ContentError that lists all faults of the file.
CompiledMap compileFieldMap(Catalogue& catalogue, const std::string& path);

/// The world map is made of every *.world below content/maps, in the order of their paths.
CompiledMap compileWorldMap(Catalogue& catalogue);

}  // namespace bake
