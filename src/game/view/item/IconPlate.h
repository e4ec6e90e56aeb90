#pragma once

#include "game/display/Kit.h"
#include "game/model/item/Item.h"

namespace game {

/// The framed picture in the middle of a popup.
class IconPlate : public Sprite {
public:
    static constexpr double SIDE = 44;

    explicit IconPlate(TexturePtr icon);
    /// The item's icon. A tap opens its details.
    explicit IconPlate(const ItemPtr& item);

    double width() const override { return SIDE; }
};

}  // namespace game
