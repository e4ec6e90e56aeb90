#pragma once

#include "game/model/shop/ShopItem.h"
#include "game/task/ModalTask.h"

namespace game {

class AddLimitWindowView;

/// Asks before the shop sells a daily product or refills the stamina, and buys it on a yes.
class ConfirmBuyItemTask : public ModalTask<> {
public:
    ConfirmBuyItemTask(DisplayObjectContainer* container, ShopItemPtr product)
        : ModalTask(container), _product(std::move(product)) {}

private:
    Future<> run() override;
    void buy();

    ShopItemPtr _product;
    bool _isBought = false;
};

/// Offers one of the shop's two products that raise a limit.
class AddLimitTask : public ModalTask<> {
protected:
    AddLimitTask(DisplayObjectContainer* container, ShopItemPtr product)
        : ModalTask(container), _product(std::move(product)) {}

    Future<> offer(Ref<AddLimitWindowView> window);

    const ShopItemPtr _product;
};

class ShowAddMemberLimitWindowTask : public AddLimitTask {
public:
    ShowAddMemberLimitWindowTask(DisplayObjectContainer* container, ShopItemPtr product)
        : AddLimitTask(container, std::move(product)) {}

private:
    Future<> run() override;
};

class ShowAddItemLimitWindowTask : public AddLimitTask {
public:
    ShowAddItemLimitWindowTask(DisplayObjectContainer* container, ShopItemPtr product)
        : AddLimitTask(container, std::move(product)) {}

private:
    Future<> run() override;
};

}  // namespace game
