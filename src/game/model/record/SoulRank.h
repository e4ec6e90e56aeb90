#pragma once

#include "game/model/Prelude.h"

namespace game {

/// What the player's own level is worth. A rank beyond the table counts as the last.
class SoulRank {
public:
    static constexpr int limitRank = 44;
    static constexpr int UNLOCK_RANDOM_NAME_RANK = 4;

    SoulRank() = delete;

    /// The experience that leads from this rank to the next.
    static int getNextExp(int rank);
    static int getMaxStamina(int rank);
    /// The highest level at which a creature is made.
    static int initialMaxLevel(int rank);
    /// The factor on the experience that battles give.
    static double getExpHosei(int rank);
};

}  // namespace game
