#pragma once

#include "game/scenes/MainScene.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/shop/ShopRows.h"
#include "game/view/ui/ScrollList.h"

namespace game {

/// The day's goods and the offers for crystals. The list is built once: a renewal shows at the next visit.
class ShopScene : public RpgVelquinBaseScene, public IsMainScene<MainScene::SHOP> {
public:
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }
    void initialize() override;

protected:
    virtual Rectangle listArea() const;

private:
    void addDailyGoods(const std::vector<ShopItemPtr>& products);
    void addDeveloperRow();
    void addCaption(const char* text);
    void addProduct(ShopItemPtr product);
    Future<> onPushShopItemButton(Ref<ShopRow> row);

    Ref<ScrollList> _list;
    std::vector<Ref<ShopRow>> _rows;
};

}  // namespace game
