#pragma once

#include "game/hint/Hint.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// Lists the hints of one spot of the world map.
class HintButtonWindow : public FramedWindow {
public:
    explicit HintButtonWindow(const HintList& hints);

    /// A row was pushed, and its hint has been opened or refused.
    Signal<> sigShowHint;

private:
    Future<> open(const Hint* hint);
};

/// The world map's way to the hint list.
class HintButton : public TextButton {
public:
    HintButton() : TextButton(ButtonFace::GRAY, "ヒント", 60, 25, 10) {}

    const Ref<Scale9Image> action_button_bg_gray = face;
    const Ref<TextField> price = tfLabel;
};

/// Titled, and with the video mark while the hint is locked.
Ref<HintListButton> createHintRow(const Hint& hint);

}  // namespace game
