#pragma once

#include "game/view/ui/FramedWindow.h"

namespace game {

/// What the soul rank is worth, at the moment when the window is made.
class SoulRankWindow : public FramedWindow {
public:
    SoulRankWindow();

private:
    void addRow(int row, std::string_view label, const std::string& value);
};

}  // namespace game
