#pragma once

#include "game/model/shop/ShopItem.h"
#include "game/view/ui/BuyButtons.h"

namespace game {

/// A panel of the shop's list: a name, a line of explanation, and at its right the button that buys.
class ShopRow : public Sprite {
public:
    static constexpr int HEIGHT = 50;

    /// The row for that product. Throws for one that the shop never lists.
    static Ref<ShopRow> create(ShopItemPtr product);

    /// A row without a product has no button.
    explicit ShopRow(ShopItemPtr product, double textX = 12);

    double height() const override { return HEIGHT; }
    /// Buying needs room in the inventory.
    bool isAddItem() const { return shopItem->itemInfo() != nullptr; }
    /// After a purchase.
    virtual void refresh() { button->setPrice(shopItem->price); }

    const ShopItemPtr shopItem;
    Ref<TextField> tfName;
    Ref<TextField> tfExplain;
    Ref<BuyButton> button;
};

}  // namespace game
