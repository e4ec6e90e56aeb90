#pragma once

#include "game/model/treasure/ItemInfoTreasureBox.h"

namespace game {

/// What the screens that show a treasure box share.
class TreasureBoxHelper {
public:
    TreasureBoxHelper() = delete;

    /// Of the box's animation bundle, and of its main timeline.
    static std::string getAnimName(const ItemInfoTreasureBox& box) {
        return "treasure" + std::to_string(box.id - 5000 + 3);
    }
    static std::string getAnimPath(const ItemInfoTreasureBox& box) {
        return "effect/treasure_box/" + getAnimName(box) + ".zip";
    }
};

}  // namespace game
