// The shops that lie over the scene in play, and return to it.

#include "game/display/DravoniFadeTransition.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/shop/ShopScene.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/HasCrystalDisplay.h"
#include "game/view/ui/SceneReturnButton.h"

namespace game {

class StackedShopScene : public ShopScene {
public:
    bool globalTabVisible() const override { return false; }
    // The background comes from addShop(), so the global one stays off.
    bool globalBgVisible() const override { return false; }

protected:
    // Children go in from back to front: the background, the list, then the return button on top.
    // A null background adds nothing. ShopScene::initialize() asks the virtual listArea(), so the
    // subclass decides where the list lies.
    void addShop(const Ref<DisplayObject>& background) {
        if (background) $(background).y(-ScreenResolutionUtil::offsetY()).addTo(this);
        ShopScene::initialize();
        addReturnButton(this, make<DravoniFadeTransition>(0.15, 0, 0.15));
    }
};

/// Over a lost battle or between two floors, with a display of crystals in place of the header.
class ShopAtMapScene : public StackedShopScene {
public:
    explicit ShopAtMapScene(ShopAtMapData data) : _data(std::move(data)) {}

    bool globalHeaderVisible() const override { return false; }

    void initialize() override {
        addShop(_data.bg);
        // Without button_y the display sits 6 below the upper edge of the screen, which lies at
        // -offsetY(): an offset of 40 gives y = -34. Without button_x it is aligned to 314 on the
        // right.
        $(make<HasCrystalDisplay>(/*hideButton=*/true))
            .y(_data.button_y.value_or(6 - ScreenResolutionUtil::offsetY()))
            .addTo(this)
            ->alignRight(_data.button_x.value_or(314));
    }

private:
    // No global header is shown here, so the list need not start below one.
    Rectangle listArea() const override { return ScreenResolutionUtil::drawableArea(); }

    ShopAtMapData _data;
};

class ShowAtTownScene : public StackedShopScene {
public:
    void initialize() override {
        const Rectangle area = ScreenResolutionUtil::drawableArea();
        addShop($gradation(area.width, area.height, 0xDDFF99, 0x61C041).get());
    }

private:
    Rectangle listArea() const override { return GlobalHeader::areaBelow(); }
};

Scenes::Provider Scenes::shopAtMap(ShopAtMapData data) {
    return SceneProvider::fromClass<ShopAtMapScene>(std::move(data));
}

Scenes::Provider Scenes::townShop() {
    return SceneProvider::fromClass<ShowAtTownScene>();
}

}  // namespace game
