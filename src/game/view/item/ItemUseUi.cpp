/*
 * Connects a row of ready-made buttons to the usable items with ids from 1 upwards. A push looks
 * up the stock, refuses with an alert if healing is restricted or nothing is left, and otherwise
 * opens a panel for the item. The panel's signals come back here, where a heal rewrites the stocks
 * and the rest is passed on to the owner.
 */
#include "game/view/item/ItemUseUi.h"

#include "game/model/flag/Progress.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/map/hud/panels/ItemPanels.h"
#include "game/service/MasterService.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

// Positions in a button's illegitimateChildren. They must match the order in which the texts were
// added to it.
enum { NAME_FOLLOWER, STOCK_FOLLOWER };

TextField* followerText(const SpriteButton* button, int follower) {
    return as<TextField>(button->illegitimateChildren.at(follower).displayObj);
}

}  // namespace

ItemUseUi::ItemUseUi(DisplayObjectContainer* container, std::vector<Ref<SpriteButton>> itemButtons,
                     AnimHelper* effectAnim, bool autoClose)
    : buttons(std::move(itemButtons)), _container(container), _effectAnim(effectAnim), _autoClose(autoClose) {
    int itemId = 0;
    for (SpriteButton* button : buttons) {
        const ItemInfo* info = $master().getItemInfoById(++itemId);
        // The id is captured by value after its increment, so the third button keeps 3 while the
        // loop counts on.
        $(button).data(info).onPush(this, [this, itemId] { onPush(itemId); });
        followerText(button, NAME_FOLLOWER)->setText(info->name);
    }
    refresh();
}

void ItemUseUi::refresh() {
    int itemId = 0;
    // Must count as the constructor does, from 1 in button order, or a stock would stand beside
    // another item's name.
    for (const SpriteButton* button : buttons)
        followerText(button, STOCK_FOLLOWER)
            ->setText(fmt::format("×{}", UserData::current().getOrCreateItem(++itemId)->num));
}

void ItemUseUi::setVisible(bool visible) {
    for (SpriteButton* button : buttons) button->setVisible(visible);
}

void ItemUseUi::onPush(int itemId) {
    const ItemPtr stack = UserData::current().getOrCreateItem(itemId);
    // Tested before the stock, so under a restriction that alert appears even for an item that has
    // run out. A null state means no restriction.
    if (const StageState* state = Progress::stageState(); state && state->restrictHeal()) {
        VelquinUi::showAlert("回復が制限されています");
    } else if (stack->num <= 0) {
        VelquinUi::showAlert(stack->name() + "を持っていないので、\n使うことはできません。");
    } else {
        openPanel(stack);
    }
}

void ItemUseUi::openPanel(const ItemPtr& stack) {
    // The cast to a reference throws for any other kind, so the ids given to the buttons must
    // belong to usable items.
    const auto& info = dynamic_cast<const ItemInfoUse&>(*stack->itemInfo());
    // A single target has to be picked, while other ranges just ask for confirmation. Both sides
    // are turned into Ref<ItemPanel> to give the conditional one type, and autoClose goes to the
    // picker alone.
    const auto panel = info.targetDefinition.range == Range::SINGLE
                           ? Ref<ItemPanel>(make<SelectItemUseTargetPanel>(stack, _effectAnim, _autoClose))
                           : Ref<ItemPanel>(make<ConfirmUseItemPanel>(stack, _effectAnim));
    panel->sigHeal.add(this, [this] {
        // The stocks are rewritten first, so listeners to sigHeal find the buttons up to date.
        refresh();
        sigHeal.dispatch();
    });
    panel->sigCloseByAuto.add(this, [this] { sigCloseByAuto.dispatch(); });
    panel->sigClose.add(this, [this] { sigPanelShown.dispatch(false); });
    $(panel).y(ScreenResolutionUtil::bottomY() - ItemPanel::PANEL_HEIGHT + offsetY).addTo(_container);
    sigPanelShown.dispatch(true);
}

}  // namespace game
