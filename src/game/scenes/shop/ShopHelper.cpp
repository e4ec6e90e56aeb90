/*
 * Carries a purchase from payment to announcement, and looks up what a product sells. The shop
 * service decides whether the purchase succeeds; the record is saved only then, and before any
 * window opens.
 */
#include "game/scenes/shop/ShopHelper.h"

#include "game/model/item/ItemInfo.h"
#include "game/model/job/Job.h"
#include "game/service/UserDataService.h"
#include "game/service/shop/ShopService.h"
#include "game/task/popup/GetPopupTasks.h"
#include "game/ui/Ui.h"

namespace game {

Future<> ShopHelper::buy(const ShopItemPtr& product) {
    const std::optional<Purchase> purchase = $shop().buy(product);
    // Nothing is saved on this path. The future still succeeds, so a caller cannot tell a refusal
    // from a purchase by it.
    if (!purchase) {
        const bool byCrystal = product->buyMethod() == ShopItem::BUY_METHOD_CRYSTAL;
        const bool byGold = product->buyMethod() == ShopItem::BUY_METHOD_GOLD;
        Toast::show(byCrystal ? "クリスタルがたりません" : byGold ? "ゴールドがたりません" : "購入に失敗しました", 1.5);
        return Futures::success();
    }
    $userData().save();

    constexpr const char* TITLE = "購入しました";
    if (purchase->item) {
        // Made for the window, after the save. A num of 0 is announced as 1, and 5 as 5.
        const ItemPtr bought = Item::create(purchase->item->getRawItemInfoId(), std::max(product->num, 1));
        return make<ShowGetItemWindowTask>($o()->topLayer(), bought, TITLE)->start();
    }
    if (purchase->member) return make<ShowGetMemberWindowTask>($o()->topLayer(), purchase->member, TITLE)->start();
    if (!purchase->message.empty()) Toast::show(purchase->message, 2);
    return Futures::success();
}

const ItemInfo* ShopHelper::getItemInfoByShopItem(const ShopItem& product) {
    // The service's answer for the product comes first, and the product's own item is the
    // fallback.
    const ItemInfo* fixedItem = ShopService::getItemInfoByShopItem(product);
    return fixedItem ? fixedItem : product.itemInfo();
}

std::string ShopHelper::getDisplayName(const ShopItem& product) {
    if (const ItemInfo* item = product.itemInfo()) return item->name;
    return product.job() ? product.job()->displayName : "";
}

}  // namespace game
