#pragma once

#include "game/display/Kit.h"
#include "game/display/anim/AnimHelper.h"
#include "game/model/item/Item.h"

namespace game {

/// Runs a row of quick item buttons, of which the first stands for item 1, the second for item 2 and so on.
class ItemUseUi : public Object {
public:
    /// Each button has two text fields as its illegitimate children: for the name, then for the stock. The panels open
    /// in `container`. With `autoClose` the target picker closes after one use.
    ItemUseUi(DisplayObjectContainer* container, std::vector<Ref<SpriteButton>> itemButtons, AnimHelper* effectAnim,
              bool autoClose = false);

    /// Rewrites the stocks.
    void refresh();
    bool visible() const { return buttons.front()->visible(); }
    void setVisible(bool visible);
    void dispose() { _effectAnim = nullptr; }

    const std::vector<Ref<SpriteButton>> buttons;
    /// Moves the panels down.
    double offsetY = 0;
    Signal<> sigHeal;
    Signal<> sigCloseByAuto;
    /// True as a panel opens, false as it closes: what the buttons stand in shows through the panel's backdrop.
    Signal<bool> sigPanelShown;

private:
    void onPush(int itemId);
    void openPanel(const ItemPtr& stack);

    WeakRef<DisplayObjectContainer> _container;
    Ref<AnimHelper> _effectAnim;
    bool _autoClose;
};

}  // namespace game
