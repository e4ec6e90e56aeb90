#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"
#include "game/model/shop/ShopItem.h"
#include "platform/core/Signal.h"

namespace game {

/// What a purchase gave: at most one of the three.
struct Purchase {
    std::string message;
    ItemPtr item;  ///< the inventory's stack
    MemberPtr member;
};

/// The shop for crystals and gold. The caller saves after a purchase and after a renewal.
class ShopService {
public:
    ShopService();

    /// The fixed products by their ShopItemIndex, then the daily slots, which it renews when they are due.
    std::vector<ShopItemPtr> getProducts(bool forceRenewal = false);
    /// None, and no change, when the product is not on sale or the player cannot pay. A daily slot doubles in price.
    std::optional<Purchase> buy(ShopItemPtr product);
    /// The item of one of the four fixed products that are items; otherwise null.
    static const ItemInfo* getItemInfoByShopItem(const ShopItem& product);

    /// The daily slots are new; for the badge of the shop's tab.
    Signal<> sigRenewDailyShop;

private:
    std::vector<ShopItemPtr> _fixedProducts;
};

ShopService& $shop();

}  // namespace game
