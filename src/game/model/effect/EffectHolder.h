#pragma once

#include <string_view>
#include <vector>

#include "game/model/effect/Effect.h"

namespace game {

class EffectHolder {
public:
    EffectHolder() = delete;

    /// Null for an unknown id.
    static const Effect* get(std::string_view id);
    static const std::vector<Effect>& all();
};

}  // namespace game
