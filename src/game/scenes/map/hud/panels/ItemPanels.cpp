/*
 * Uses up a stack of items on the chosen targets and keeps the count in its information window in
 * step. use() starts the animation, applies the item partway through, refreshes what is shown and
 * signals the heal once the clips have ended. A panel set to close by itself then does so.
 */
#include "game/scenes/map/hud/panels/ItemPanels.h"

#include "game/model/effect/EffectHolder.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/scenes/battle/ui/MemberStatusButtons.h"
#include "game/service/item/ItemUseHelper.h"
#include "game/ui/Ui.h"

namespace game {

ItemPanel::ItemPanel(ItemPtr stack, AnimHelper* effectAnim, bool autoClose)
    : HealPanel(effectAnim), item(std::move(stack)), _autoClose(autoClose) {}

// Also creates `_tfNum`, which showStock() writes to, so it has to run before the first use.
Ref<DisplayObject> ItemPanel::createInfoWindow() {
    const auto window = make<FramedWindow>(295, 50);
    $label(item->itemInfo()->name, 170, 16, 11).middle().pos(12, 8).addTo(window);
    $label(item->itemInfo()->explain, 271, 18, 11).middle().autoScale().pos(12, 25).addTo(window);
    $label("所持数", 40, 16, 10).color(0xFFFF99).middle().pos(204, 8).addTo(window);
    _tfNum = $label("", 44, 16, 10).right().middle().autoScale().pos(239, 8).addTo(window);
    showStock();
    return window;
}

void ItemPanel::showStock() {
    _tfNum->setText(std::to_string(item->num) + "個");
}

Result ItemPanel::testUse(const MemberList& targets) const {
    return ItemUseHelper::testUse(targets, *item);
}

Future<> ItemPanel::use(MemberList targets, Ref<MemberStatusButtons> windows) {
    // An item that is no ItemInfoUse, or whose effect is not found, goes without animation and
    // delay but is still applied.
    const auto* usable = dynamic_cast<const ItemInfoUse*>(item->itemInfo());
    const Effect* effect = usable ? EffectHolder::get(usable->effectId) : nullptr;
    Future<> animation;
    if (effect) {
        animation = playEffects(*effect, targets, *windows, false);
        co_await Futures::delayed(effect->waitTime / 2);
    }
    ItemUseHelper::useItem(targets, *item);
    showStock();
    windows->refresh();
    co_await animation;
    sigHeal.dispatch();
    if (!_autoClose) co_return;

    // The controls stay locked during this pause, because tryOn() is still waiting for use().
    co_await Futures::delayed(0.3);
    close();
    sigCloseByAuto.dispatch();
}

}  // namespace game
