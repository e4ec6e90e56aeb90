#pragma once

#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {

class ItemInfo;
class ItemInfoTreasureBox;

/// What opening a box gave, or why it stays shut.
struct TreasureBoxResult {
    static constexpr int NO_ERROR = 0;
    // Failures differ by their message only.
    static constexpr int ERROR_NO_TREASURE_BOX = 1;
    static constexpr int ERROR_NEED_KEY = 1;
    static constexpr int ERROR_NEED_CRYSTAL = 1;

    const ItemInfoTreasureBox* info = nullptr;
    std::vector<const ItemInfo*> items;  ///< in the order drawn, repeats included
    MemberList members;                  ///< made from the creature items among them
    int getGold = 0;
    int errorCode = NO_ERROR;
    std::string errorMessage;

    static TreasureBoxResult createError(int code, std::string message) {
        return {.errorCode = code, .errorMessage = std::move(message)};
    }
    bool isError() const { return errorCode != NO_ERROR; }
};

}  // namespace game
