#pragma once

#include "game/model/treasure/TreasureBox.h"
#include "game/model/treasure/TreasureBoxItem.h"
#include "game/view/ui/Buttons.h"

namespace game {

/// The three ways to open a closed box. One that the player cannot pay is disabled, and says why.
class OpenTreasureButtons : public Sprite {
public:
    explicit OpenTreasureButtons(const TreasureBoxItemPtr& item);

    Ref<TextButton> OpenByHitogataButton_;
    Ref<TextButton> openByCrystalButton_;
    Ref<TextButton> openByKeyButton_;

private:
    Ref<TextButton> addInstantWay(double x, TexturePtr currency, int price, const std::string& refusal);
};

/// The time that is left while creatures work on a box, and what can be done about it.
class nowLockingView : public Sprite {
public:
    nowLockingView();

    void refresh(const TreasureBox& box);

    Ref<cancelLockingButton> cancelLockingButton_;
    Ref<TextButton> ShortenByAdMovieButton_;

private:
    Ref<TextField> _tfTime;
    Ref<TextField> _tfAlert;
};

}  // namespace game
