/*
 * Draws an icon on a framed plate, and for an item adds a tap area that opens its details.
 */
#include "game/view/item/IconPlate.h"

#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "kestrun/display/util/Tint.h"

namespace game {

IconPlate::IconPlate(TexturePtr icon) {
    $t(Atlas_component_new::IconBg0000()).size(SIDE, 43.925).addTo(this);
    $icon(std::move(icon), 32).pos(6, 6).addTo(this);
}

IconPlate::IconPlate(const ItemPtr& item) : IconPlate(ItemIconCreator::createTexture(item->itemInfo())) {
    // At 54 a side the tap area is larger than the plate. It shows nothing itself, so the press is
    // shown by darkening the plate's children, and white restores them.
    const auto tapArea = addChild(make<TransparentSpriteButton>(SIDE + 10, SIDE + 10));
    tapArea->sigDown.add(this, [this] { setColorAllChildren(this, 0x999999); });
    tapArea->sigUp.add(this, [this] { setColorAllChildren(this, 0xFFFFFF); });
    tapArea->sigPush.add(this, [item] { VelquinUi::showItemInfo(item, true); });
}

}  // namespace game
