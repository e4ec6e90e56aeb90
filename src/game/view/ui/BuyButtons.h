#pragma once

#include "game/view/ui/FacedButton.h"

namespace game {

/// A small yellow button that shows a price behind the icon of its currency. It may lie in a scrolling list.
class BuyButton : public SpriteButtonES {
public:
    virtual void setPrice(int amount) = 0;

    Ref<TextField> price;

protected:
    BuyButton(TexturePtr currency, double iconSize, double fontSize);
    /// Centres the icon and the text together.
    void showPrice(const std::string& text);

private:
    Ref<Image> _icon;
};

class GoldBuyButton : public BuyButton {
public:
    GoldBuyButton();
    /// From 100,000 on it counts in 万.
    void setPrice(int amount) override;
};

class CrystalBuyButton : public BuyButton {
public:
    CrystalBuyButton();
    void setPrice(int amount) override { showPrice(std::to_string(amount)); }
};

}  // namespace game
