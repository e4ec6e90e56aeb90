#pragma once

#include <functional>
#include <optional>
#include "game/view/ui/Buttons.h"

namespace game {

/// The player's crystals, kept up to date, with a plus button that opens the shop over the current scene.
class HasCrystalDisplay : public Sprite {
public:
    explicit HasCrystalDisplay(bool hideButton = false);

    void refresh();
    /// Holds its right edge at that x from now on.
    void alignRight(double right);
    void dispose() override;

    Ref<TextField> tfCrystal;
    /// Null when it is hidden.
    Ref<GetCrystalButton> button;
    /// The number has been rewritten, so the width may have changed.
    Signal<> sigRefresh;

    // For the shop: the right edge and the top of its own display, and what it shows behind its list.
    std::optional<double> buttonOriginX;
    std::optional<double> buttonOriginY;
    std::function<Ref<DisplayObject>()> createBgFunction;

private:
    void openShop();
};

/// The balance on a window plate, for where it would stand over other things: its right edge stays at `right`.
class PlatedCrystalDisplay : public Sprite {
public:
    /// The plate is as high as `height`, and the balance's line in its middle.
    PlatedCrystalDisplay(double right, double height);

    const Ref<HasCrystalDisplay> display = make<HasCrystalDisplay>();

private:
    void fitPlate();

    const Ref<Scale9Image> _plate;
};

}  // namespace game
