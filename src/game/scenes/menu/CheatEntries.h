#pragma once

#include <functional>
#include <vector>

#include "game/view/ui/FacedButton.h"

namespace game {

/// A row of the other tab.
struct MenuEntry {
    std::string label;
    std::function<void(TextButtonES& pushed)> action;
};

/// The rows that the developer switches add. They change the player record, and do not save it.
std::vector<MenuEntry> cheatEntries();

}  // namespace game
