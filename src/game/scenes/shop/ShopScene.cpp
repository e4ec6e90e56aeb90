/*
 * Builds the shop's list once and runs the purchase that a push on a row's button starts.
 * initialize() fills the list from top to bottom, and addProduct() also records each product row
 * in _rows and ties its button to onPushShopItemButton(). That handler locks the tab bar, awaits
 * one popup task chosen by the product, unlocks the bar and refreshes the recorded rows, so new
 * prices show without a rebuild.
 */
#include "game/scenes/shop/ShopScene.h"

#include "game/model/DebugConfig.h"
#include "game/model/flag/SituationUtil.h"
#include "game/scenes/Scenes.h"
#include "game/service/UserDataService.h"
#include "game/service/history/HistoryService.h"
#include "game/service/shop/ShopService.h"
#include "game/task/popup/LimitAlertTasks.h"
#include "game/task/popup/PurchaseTasks.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"
#include "game/view/ui/Headers.h"
#include "kestrun/wobbix/display/LoadingIcon.h"

namespace game {
namespace {

constexpr double SHOP_ROW_X = 15;
// Product rows start 54 apart: their height of 50 and a gap of 4.
constexpr double SHOP_ROW_PITCH = ShopRow::HEIGHT + 4;
constexpr double SHOP_SECTION_GAP = 10;
constexpr int FREE_CRYSTALS = 100;

Future<> grantFreeCrystals() {
    co_await LoadingIcon::during(Futures::delayed(1));
    // The balance and the history entry must carry the same amount, so both take it from
    // FREE_CRYSTALS.
    UserData::current().addFreeCrystal(FREE_CRYSTALS);
    $history().putAndSync(HistoryGetCrystal::create(FREE_CRYSTALS, "デバッグ"));
}

}  // namespace

Scenes::Provider Scenes::shop() {
    return SceneProvider::fromClass<ShopScene>();
}

Rectangle ShopScene::listArea() const {
    Rectangle area = GlobalHeader::areaBelow();
    area.height += 30;
    return area;
}

void ShopScene::initialize() {
    _list = addChild(make<ScrollList>(listArea()));
    _list->nextY = 8;
    const std::vector<ShopItemPtr> products = $shop().getProducts();
    if (SituationUtil::unlockHigawariShop()) addDailyGoods(products);

    addCaption("その他");
    // The ShopItemIndex values serve as positions in products, and at() throws if the list is too
    // short for one of them.
    for (const int index : {ShopItemIndex::ADD_MEMBER_LIMIT, ShopItemIndex::ITEM_LIMIT_UP, ShopItemIndex::HEAL_STAMINA})
        addProduct(products.at(index));
    _list->nextY += SHOP_SECTION_GAP;
    if (DebugConfig::current().showDebugButton || DebugConfig::current().development) addDeveloperRow();
    _list->nextY += 120;
}

void ShopScene::addDailyGoods(const std::vector<ShopItemPtr>& products) {
    addCaption("日替わり商品");
    // The label has a fixed place in the list and not one taken from nextY. It meets its caption
    // only because this section comes first.
    $label("毎朝5時に商品入れ替え", 110, 14, 9).pos(204, 12).addTo(_list);
    for (const ShopItemPtr& product : products) {
        if (product->isDaily() && product->isAvailable()) addProduct(product);
    }
    _list->nextY += SHOP_SECTION_GAP;
    $userData().save();  // Asking for the products may have renewed them.
}

void ShopScene::addDeveloperRow() {
    _list->nextY += SHOP_SECTION_GAP;
    addCaption("デバッグ");
    // A row without a product has no button, so this one stays out of _rows: refresh() would read
    // both. The free button is put on it by hand.
    const auto row = _list->addRow(make<ShopRow>(nullptr, 52), SHOP_ROW_PITCH, SHOP_ROW_X);
    row->tfName->setText(fmt::format("{}クリスタル", FREE_CRYSTALS));
    $icon(Atlas_component_new::icon_crystal0000(), 32).pos(14, 9).addTo(row);
    $(make<TextButtonES>(ButtonFace::YELLOW, "無料", 60, 25, 10)).pos(219, 12).onPush(&grantFreeCrystals).addTo(row);
}

void ShopScene::addCaption(const char* text) {
    _list->addRow(make<CaptionBar>(text), CaptionBar::HEIGHT, 0);
}

void ShopScene::addProduct(ShopItemPtr product) {
    ShopRow* row = _list->addRow(ShopRow::create(std::move(product)), SHOP_ROW_PITCH, SHOP_ROW_X);
    // The reference in _rows keeps the row alive for the raw pointer that the handler below
    // captures.
    _rows.emplace_back(row);
    row->button->sigPush.add(this, [this, row] { onPushShopItemButton(row); });
}

Future<> ShopScene::onPushShopItemButton(Ref<ShopRow> row) {
    const ShopItemPtr product = row->shopItem;
    // The popups lie in the scene, under the tab bar, which must not take the shop away from under them.
    GlobalTab::instance()->setTouchable(false);
    // The full inventory is tested first, so a product that adds an item then leads to the alert
    // and not to its purchase. Products without a popup of their own end in the plain
    // confirmation.
    if (row->isAddItem() && UserData::current().isOverItemLimit()) {
        co_await make<ShowAlertOverItemLimitWindowTask>(this)->start();
    } else if (product->index == ShopItemIndex::ADD_MEMBER_LIMIT) {
        co_await make<ShowAddMemberLimitWindowTask>(this, product)->start();
    } else if (product->index == ShopItemIndex::ITEM_LIMIT_UP) {
        co_await make<ShowAddItemLimitWindowTask>(this, product)->start();
    } else {
        co_await make<ConfirmBuyItemTask>(this, product)->start();
        NoticeManager::startNotice();
    }
    GlobalTab::instance()->setTouchable(true);
    for (const auto& each : _rows) each->refresh();  // The alert can raise the item limit too.
}

}  // namespace game
