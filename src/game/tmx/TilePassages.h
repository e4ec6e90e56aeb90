#pragma once

#include <map>

namespace game {

/// The passage values of one tile-set image by local tile id. A tile without an entry restricts nothing.
using TilePassages = std::map<int, int>;

}  // namespace game
