#pragma once

#include <string_view>

namespace bake {

/// Whether the game has a story hook of that id.
bool isHook(std::string_view id);

/// Whether the hook takes the player off the map, so that the rest of the script comes too late.
bool isLeavingHook(std::string_view id);

}  // namespace bake
