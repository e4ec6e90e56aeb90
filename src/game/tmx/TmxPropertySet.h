#pragma once

#include <map>
#include <string>

namespace game {

/// The named values that a map, a layer, a tile or an object carries.
using TmxPropertySet = std::map<std::string, std::string, std::less<>>;

}  // namespace game
