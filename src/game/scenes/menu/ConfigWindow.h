#pragma once

#include "game/ui/widget/ToggleButton.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// Each switch writes the player record as it is turned. Saving is the caller's business.
class ConfigWindow : public FramedWindow {
public:
    ConfigWindow();

    Ref<ToggleButton> toggleBgm, toggleSe, toggleFog;
    /// A switch has been turned, if only back again.
    bool changed = false;
    Signal<bool> sigChangeEnableFog;

private:
    Ref<ToggleButton> addSwitch(int row, const char* label, bool& setting);
};

}  // namespace game
