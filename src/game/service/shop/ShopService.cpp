/*
 * Builds the shop's list from a constant table and the day's slots in the player's record, and
 * carries out purchases against that same record. A purchase runs in a fixed order: availability,
 * payment, delivery, then the new price of a daily slot and, for crystals, an entry in the
 * history. The fixed products are made once with the service and handed out as shared pointers.
 */
#include "game/service/shop/ShopService.h"

#include "game/model/flag/SituationUtil.h"
#include "game/model/job/JobHelper.h"
#include "game/model/record/UserData.h"
#include "game/service/MasterService.h"
#include "game/service/history/HistoryService.h"
#include "game/service/shop/DailyStock.h"
#include "orvel/time/DateSource.h"

namespace game {

namespace {

struct FixedProduct {
    const char* name;
    int crystals;
    int itemId = 0;  ///< of those that are items
};

/// By ShopItemIndex.
constexpr FixedProduct FIXED_PRODUCTS[] = {
    {"救いたさを回復", 50},
    {"キャラ所持枠10増加", 100},
    {"薬草", 1, 1},
    {"奇跡の秘薬", 10, 2},
    {"魔法の水", 10, 3},
    {"魔導酒", 40, 4},
    {"ゲームオーバー後にすぐに再プレイ", 10},
    {"パワーアップガチャ", 100},
    {"レアキャラガチャ", 100},
    {"アイテム所持上限アップ", 100},
};

// Gives 0 both for a product that is no item and for an index outside the table. Index 3 gives 2,
// index 0 gives 0 by the default of its row, and -1 or 10 never reaches the array.
int itemIdOfFixedProduct(const ShopItem& product) {
    return product.index >= 0 && product.index < std::ssize(FIXED_PRODUCTS) ? FIXED_PRODUCTS[product.index].itemId : 0;
}

// False stops the purchase before delivery. Money is compared before it is taken, so a price of
// 100 passes with exactly 100 and is refused with 99.
bool payFor(const ShopItem& product) {
    UserData& record = UserData::current();
    if (product.buyMethod() == ShopItem::BUY_METHOD_CRYSTAL) return record.useCrystal(product.price);
    if (record.money() < product.price) return false;
    record.addMoney(-product.price);
    return true;
}

Purchase deliverFixedProduct(const ShopItem& product) {
    UserData& record = UserData::current();
    if (const int itemId = itemIdOfFixedProduct(product)) return {.item = record.addItem(itemId, 1)};
    switch (product.index) {
        case ShopItemIndex::HEAL_STAMINA: record.addStamina(9999); return {.message = "救いたさを全回復しました"};
        case ShopItemIndex::ADD_MEMBER_LIMIT:
            record.memberLimit += 10;
            return {.message = fmt::format("ヒトガタ上限を{}人に増やしました", record.memberLimit)};
        case ShopItemIndex::ITEM_LIMIT_UP: record.itemLimit += 20; return {};
        // An empty Purchase still counts as a success, since only nullopt tells the caller that
        // nothing was bought.
        default: return {};
    }
}

// A slot without item info is taken for a creature and made from its job. An item slot whose num
// is 0 still gives one piece.
Purchase deliverDailyProduct(const ShopItem& product) {
    UserData& record = UserData::current();
    if (const ItemInfo* item = product.itemInfo())
        return {.item = record.addItem(item->rawId, std::max(product.num, 1))};
    const MemberPtr member = JobHelper::createShopMember(product.job());
    record.addMember(member);
    return {.member = member};
}

}  // namespace

ShopService& $shop() {
    return single<ShopService>();
}

ShopService::ShopService() {
    // The position in the table becomes the product's index, which delivery switches on, so moving
    // a row changes what is sold under that name.
    for (int index = 0; const FixedProduct& product : FIXED_PRODUCTS) {
        const ShopItem item{.index = index++, .price = product.crystals, .productName = product.name};
        _fixedProducts.push_back(std::make_shared<ShopItem>(item));
    }
}

std::vector<ShopItemPtr> ShopService::getProducts(bool forceRenewal) {
    std::vector<ShopItemPtr> products = _fixedProducts;
    if (!SituationUtil::unlockHigawariShop()) return products;

    DailyShop& daily = UserData::current().dailyShop;
    // A stock that expires exactly now is already renewed. The new slots are in the record before
    // the signal goes out, so a listener that reads them gets the new ones.
    if (forceRenewal || daily.expire() <= DateSource::currentDate()) {
        daily = drawDailyShop();
        sigRenewDailyShop.dispatch();
    }
    products.insert(products.end(), daily.products.begin(), daily.products.end());
    return products;
}

std::optional<Purchase> ShopService::buy(ShopItemPtr product) {
    if (!product->isAvailable() || !payFor(*product)) return std::nullopt;

    const int pricePaid = product->price;
    const Purchase purchase = product->isDaily() ? deliverDailyProduct(*product) : deliverFixedProduct(*product);
    // Doubled in 64 bits, because 1,500,000,000 would become 3,000,000,000 and overflow an int.
    // The history below needs the amount charged, hence the copy in pricePaid.
    if (product->isDaily()) product->price = saturateInt32(int64_t{pricePaid} * 2);

    if (product->buyMethod() == ShopItem::BUY_METHOD_CRYSTAL) {
        auto spending = HistoryUseCrystal::create(HistoryUseCrystal::TYPE_BUY_SHOP_ITEM, pricePaid);
        spending.shopItem = *product;
        $history().putAndSync(spending);
    }
    return purchase;
}

const ItemInfo* ShopService::getItemInfoByShopItem(const ShopItem& product) {
    const int itemId = itemIdOfFixedProduct(product);
    return itemId != 0 ? $master().getItemInfoById(itemId) : nullptr;
}

}  // namespace game
