#pragma once

#include "game/view/ui/FacedButton.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// The few things that make sense outside play. Each opens over the menu, which stays.
class TitleMenuWindow : public FramedWindow {
public:
    TitleMenuWindow();

private:
    Ref<TextButton> addButton(const char* label, void (*action)());

    double _nextY = 40;
};

}  // namespace game
