#pragma once

namespace game {

/// What a member's ballId holds when no crystal ball made it.
struct CreateMemberCause {
    static constexpr int UNKNOWN = -1;
    static constexpr int SHOP = -2;
    static constexpr int TREASURE = -3;
    static constexpr int BONUS = -4;
};

}  // namespace game
