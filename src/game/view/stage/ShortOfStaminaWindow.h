#pragma once

#include "game/model/shop/ShopItem.h"
#include "game/view/ui/FacedButton.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// Tells how long it is until the stamina suffices, and sells a refill.
class ShortOfStaminaWindow : public FramedWindow {
public:
    // Its way onto the screen.
    static constexpr double X = 35;
    static constexpr double HIDDEN_Y = -184;
    static constexpr double SHOWN_Y = 130;

    explicit ShortOfStaminaWindow(int needStamina);

    Ref<TextButton> CrystalAddStaminaButton_;
    /// The refill has been bought.
    Signal<> sigComplete;

private:
    void refill();

    const ShopItemPtr _product;
};

}  // namespace game
