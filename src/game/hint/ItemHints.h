#pragma once

#include "game/model/item/Item.h"

namespace game {

/// The hints that the item windows lead to. Pages open on the top layer.
struct ItemHints {
    ItemHints() = delete;

    /// The unlock flag of the hint about a crystal ball's jobs; none for an item without such a hint.
    static std::optional<int> getBallHintFlag(int itemId);
    static void showBallHint(int itemId);
    /// Where each of the materials can be found.
    static void showDropItemHint(const std::vector<Item>& materials);
};

}  // namespace game
