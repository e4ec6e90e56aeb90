#pragma once

namespace game {

struct MaxValues {
    /// The last level of the experience and seed tables.
    static constexpr int LEVEL = 130;
    static constexpr int MAX_SKILL_WHEN_CREATE = 6;
    static constexpr int MAX_ABILITY_WHEN_CREATE = 4;
};

}  // namespace game
