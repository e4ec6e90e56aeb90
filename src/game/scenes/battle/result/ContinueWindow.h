#pragma once

#include "game/ui/Ui.h"

namespace game {

/// Opens the list of what the run has found; the pause between two floors has one too.
class WatchFindItemButton : public TextButton {
public:
    WatchFindItemButton() : TextButton(ButtonFace::GRAY, "発見したアイテム", 110, 26, 11) {}
};

/// The three ways on after a defeat.
class ContinueWindow : public FramedWindow {
public:
    ContinueWindow();

    /// Disables the crystal button, and says why.
    void setShortOfCrystal(bool isShort);

    Ref<TextField> message;
    Ref<TextField> tfAlert;
    Ref<SpriteButton> CrystalContinueButton_;
    Ref<SpriteButton> AdMovieContinueButton_;
    Ref<SpriteButton> NoContinueButton_;
};

}  // namespace game
