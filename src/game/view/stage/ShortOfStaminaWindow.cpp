/*
 * Works out the wait and whether the refill is affordable once, when the window is built, and does
 * not update them later. A successful purchase locks the window, shows a message, signals
 * completion and saves, in that order.
 */
#include "game/view/stage/ShortOfStaminaWindow.h"

#include "game/model/util/DisplayStringUtil.h"
#include "game/service/UserDataService.h"
#include "game/service/shop/ShopService.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

/// A minute that has begun counts in full.
std::string describeWait(int seconds) {
    // 59 stays in seconds, 60 passes on 1 minute and 61 gives 120 / 60 = 2.
    return seconds < 60 ? fmt::format("{}秒", seconds) : DisplayStringUtil::time((seconds + 59) / 60);
}

}  // namespace

ShortOfStaminaWindow::ShortOfStaminaWindow(int needStamina)
    : FramedWindow(250, 140, "「救いたさ」が足りません"),
      _product($shop().getProducts().at(ShopItemIndex::HEAL_STAMINA)) {
    const UserData& record = UserData::current();
    const bool canPay = record.crystal() >= _product->price;
    // The division drops fractions: 59999 becomes 59 and is still shown in seconds.
    const std::string wait = describeWait(record.getNeedStaminaTime(needStamina) / 1000);
    header_label->setHAlign(HAlign::CENTER);
    addMessage(fmt::format("救いたさは時間がたつと回復します。\nあと{}で1回分が回復します。", wait), 36, 10.5,
               HAlign::CENTER);

    CrystalAddStaminaButton_ =
        $(make<TextButton>(ButtonFace::YELLOW, fmt::format("{}ですぐに全回復する", _product->price), 180, 32.5, 12))
            .pos(35, 80)
            .onPush(this, &ShortOfStaminaWindow::refill)
            .addTo(this);
    CrystalAddStaminaButton_->addIcon(Atlas_component_new::icon_crystal0000(), 14);
    CrystalAddStaminaButton_->setIsEnable(canPay);
    $cell("クリスタルが足りません", 35, 114, 180, 10).center().color(0xFF8080).visible(!canPay).addTo(this);
}

void ShortOfStaminaWindow::refill() {
    const std::optional<Purchase> purchase = $shop().buy(_product);
    // Without a purchase nothing changes, and the button can be pushed again.
    if (!purchase) return;
    // Touches go off before anything else, so that a second tap cannot buy another refill.
    setTouchable(false);
    Toast::show(purchase->message, 1.2);
    sigComplete.dispatch();
    $userData().save();
}

}  // namespace game
