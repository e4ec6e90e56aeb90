#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/Prelude.h"

namespace game {

/// The key items, which the player holds as global flags.
class Valuables {
public:
    static constexpr int FLAG_START = 300;

    Valuables() = delete;

    /// None for a flag that is no key item.
    static std::optional<std::string> getName(int flagId);
    static std::vector<std::string> getHasValuablesNames();
};

}  // namespace game
