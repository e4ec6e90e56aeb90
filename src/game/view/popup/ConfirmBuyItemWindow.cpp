/*
 * Previews what a purchase would do to the balance and to the number held, in crystals or gold as
 * the product's buying method says. It changes neither; when the balance is too small, it disables
 * the buy button and adds an alert.
 */
#include "game/view/popup/ConfirmBuyItemWindow.h"

#include "game/model/item/ItemInfo.h"
#include "game/model/job/JobHelper.h"
#include "game/model/record/UserData.h"
#include "game/scenes/shop/ShopHelper.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

// An item takes precedence over a job, and a product with neither counts as 0 held.
int heldNumOf(const ShopItem& product) {
    if (const ItemInfo* item = product.itemInfo()) return UserData::current().getItemNum(item->rawId);
    return product.job() ? JobHelper::getHasNum(product.job()) : 0;
}

std::string purchaseQuestion(const ShopItem& product) {
    if (product.index == ShopItemIndex::HEAL_STAMINA) return "『救いたさ』を回復しますか？";
    return ShopHelper::getDisplayName(product) + "を購入しますか？";
}

}  // namespace

ConfirmBuyItemWindow::ConfirmBuyItemWindow(const ShopItem& product) : FramedWindow(290, 165, "購入確認", 10) {
    const bool byCrystal = product.buyMethod() == ShopItem::BUY_METHOD_CRYSTAL;
    const TexturePtr coin = byCrystal ? Atlas_component_new::icon_crystal0000() : Atlas_component_new::icon_gold0000();
    const int64_t balance = byCrystal ? UserData::current().crystal() : UserData::current().money();
    const int64_t held = heldNumOf(product);

    tfMessage =
        $label(purchaseQuestion(product), 266, 20, 12).center().middle().autoScale().pos(PADDING, 29).addTo(this);
    addRule(52);
    tfPrice = addLine(56, "価格", coin, std::to_string(product.price));
    tfMoney = addLine(74, "所持金", coin, fmt::format("{} → {}", balance, balance - product.price));
    // A num below 1 still counts as one: with 3 held and num 0, the line goes from 3 to 4.
    tfHasNum = addLine(92, "所持数", nullptr, fmt::format("{}個 → {}個", held, held + std::max(product.num, 1)));
    addButtonRow({MiniButtonCancel_, CofirmBuyButton_}, 117);

    // A balance equal to the price is enough. The alert below takes its x from the button, so the
    // button row has to be laid out first.
    if (balance >= product.price) return;
    CofirmBuyButton_->setIsEnable(false);
    tfAlert = $label("不足しています", 90, 15, 10)
                  .color(0xFF0000)
                  .center()
                  .middle()
                  .pos(CofirmBuyButton_->x(), 144)
                  .addTo(this);
}

// Without an icon the value still starts at 134, so the values line up.
Ref<TextField> ConfirmBuyItemWindow::addLine(double y, const char* label, TexturePtr icon, const std::string& value) {
    $label(label, 60, 18, 11).color(UiColors::LIGHT_YELLOW).right().middle().pos(46, y).addTo(this);
    if (icon) $icon(std::move(icon), 14).pos(116, y + 2).addTo(this);
    return $label(value, 144, 18, 11).middle().autoScale().pos(134, y).addTo(this);
}

}  // namespace game
