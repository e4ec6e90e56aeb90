/*
 * Asks for a yes before a shop product is bought, be it a single purchase or a raise of the member
 * or item limit. A yes closes the task first and then hands the product to ShopHelper::buy, while
 * cancel only closes it. The exit animation is played once answer has returned.
 */
#include "game/task/popup/PurchaseTasks.h"

#include "game/scenes/shop/ShopHelper.h"
#include "game/ui/Ui.h"
#include "game/view/popup/ConfirmBuyItemWindow.h"
#include "game/view/popup/LimitWindows.h"

namespace game {

Future<> ConfirmBuyItemTask::run() {
    co_await fadeInBackdrop();
    const auto window = make<ConfirmBuyItemWindow>(*_product);
    dropIn(window, {.from = -260, .to = 140});
    window->CofirmBuyButton_->sigPush.add(this, &ConfirmBuyItemTask::buy);
    closeOn(window->MiniButtonCancel_->sigPush);
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), _isBought ? dropOut(window, {.to = ScreenResolutionUtil::bottomY()})
                                                            : liftOut(window, {.to = -400}));
}

// _isBought has to be set before close, because run reads it after answer to choose between
// dropping the window and lifting it out.
void ConfirmBuyItemTask::buy() {
    // Closed first, so that a save that fails leaves no button for paying twice.
    _isBought = true;
    close();
    ShopHelper::buy(_product);
}

Future<> AddLimitTask::offer(Ref<AddLimitWindowView> window) {
    fadeInBackdrop();
    dropIn(window, {.from = -250, .to = 150});
    window->AddButton_->sigPush.add(this, [this] {
        close();
        ShopHelper::buy(_product);
    });
    closeOn(window->MiniButtonCancel_->sigPush);
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, {.to = -400}));
}

Future<> ShowAddMemberLimitWindowTask::run() {
    // The 10 goes only to the window; what is bought depends on _product alone.
    return offer(make<AddMemberLimitWindow>(10, _product->price));
}

Future<> ShowAddItemLimitWindowTask::run() {
    return offer(make<AddItemLimitWindow>(20, _product->price));
}

}  // namespace game
