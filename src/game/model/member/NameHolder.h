#pragma once

#include <array>

namespace game {

/// The words that stand in for "$town" and "$village" in a creature's line.
struct NameHolder {
    static constexpr std::array<const char*, 1> TOWNS{""};
    static constexpr std::array<const char*, 1> VILLAGES{""};
};

}  // namespace game
