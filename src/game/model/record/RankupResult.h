#pragma once

#include "game/model/Prelude.h"

namespace game {

/// One rise of the soul rank, possibly by several ranks.
struct RankupResult {
    int prevRank = 0;
    int curRank = 0;
    int addRank = 0;
    int prevMaxStamina = 0;
    int curMaxStamina = 0;
    int prevMaxLevel = 0;
    int curMaxLevel = 0;
    double prevExpHosei = 0;
    double curExpHosei = 0;
    bool bonusRandonName = false;  ///< this rise unlocked the name suggestions
    bool bonusFastVelquin = false;

    bool isChangeMaxLevel() const { return prevMaxLevel != curMaxLevel; }
    bool isChangeMaxStamina() const { return prevMaxStamina != curMaxStamina; }
    bool isChangeExpHosei() const { return prevExpHosei != curExpHosei; }
};

}  // namespace game
