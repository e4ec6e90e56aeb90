#pragma once

#include "game/display/Kit.h"
#include "game/model/item/Item.h"

namespace game {

/// The details of one item, across the screen.
class ItemInfoDisplay : public Sprite {
public:
    static constexpr int HEIGHT = 80;

    /// With `showItemType` the item's kind stands in place of the number held.
    explicit ItemInfoDisplay(const ItemPtr& item = nullptr, bool showItemType = false);

    /// On the top layer until the next tap, with the skill of a book or a seed and the hint of a crystal ball.
    static void show(const ItemPtr& item, bool showItemType = false);
    /// The same with the panel alone.
    static void showPlain(const ItemPtr& item);
    /// Empty for a kind that has no name.
    static std::string getItemTypeName(const ItemInfo* info);

    /// Null empties it.
    void refresh(const ItemPtr& item);

    const bool showItemType;
    Ref<Scale9Image> window_bg;
    Ref<Image> icon;
    Ref<TextField> tfName;
    Ref<TextField> labelNum;
    Ref<TextField> tfNum;
    Ref<TextField> tfExplain;
    Ref<TextField> tfParameters;
};

}  // namespace game
