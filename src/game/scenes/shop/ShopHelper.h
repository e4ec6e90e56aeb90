#pragma once

#include "game/model/shop/ShopItem.h"
#include "orvel/async/Future.h"

namespace game {

class ShopHelper {
public:
    ShopHelper() = delete;

    /// Pays, saves and announces what was bought, or toasts why it was not. Completes when that is over.
    static Future<> buy(const ShopItemPtr& product);
    /// Null for a product that is no item.
    static const ItemInfo* getItemInfoByShopItem(const ShopItem& product);
    /// Of the item or the job that a daily product sells; empty for the fixed offers.
    static std::string getDisplayName(const ShopItem& product);
};

}  // namespace game
