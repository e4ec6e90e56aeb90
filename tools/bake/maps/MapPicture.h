#pragma once

#include "bake/maps/CompiledMap.h"

namespace bake {

/// The drawn rooms of a map with their names, their exits and what stands in them.
Bitmap drawMapPicture(const CompiledMap& map, const Catalogue& catalogue);

}  // namespace bake
