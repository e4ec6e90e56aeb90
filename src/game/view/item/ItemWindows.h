#pragma once

#include "game/model/item/Item.h"
#include "game/view/item/ItemGridWindow.h"

namespace game {

/// A list to look at, with a return button under it.
class ItemWIndowView : public ItemGridWindow {
public:
    const Ref<ReturnButtonFix> ReturnButton_ = $(make<ReturnButtonFix>()).pos(6.25, FOOTER_TOP + 4).addTo(this);
    Signal<> sigReturn;

protected:
    explicit ItemWIndowView(const std::string& title);
};

/// The inventory. A tap on a row opens its details.
class ItemWindow : public ItemWIndowView {
public:
    explicit ItemWindow(const ItemList& stacks, const std::optional<std::string>& title = {});

    const Ref<TextField> tfNum = addSlotCount(11, 10);

private:
    void addStack(const ItemPtr& stack);
};

/// The key items that the player has found.
class ValuablesWindow : public ItemWIndowView {
public:
    ValuablesWindow();
};

}  // namespace game
