#pragma once

#include "game/model/item/Item.h"
#include "game/model/treasure/TreasureBox.h"
#include "game/view/item/ItemGridWindow.h"

namespace game {

/// One unit that can be marked.
class CheckItemButton : public SpriteButtonES {
public:
    const Ref<Scale9Image> action_button_bg_gray = $face(ButtonFace::GRAY, 130, 30).addTo(upSprite());
    const Ref<Image> check = $icon(Atlas_component_new::check0000(), 20).pos(114, -9).visible(false).addTo(upSprite());
};

/// A row for every unit held. It discards the marked ones itself.
class DiscardItemWindow : public ItemGridWindow {
public:
    /// `stacks` may hold unopened boxes. Boxes that creatures work on are listed too, but cannot be marked.
    DiscardItemWindow(const ItemList& stacks, const std::vector<TreasureBoxPtr>& workingBoxes,
                      const std::optional<std::string>& title = {});

    /// The slots that the marked rows free.
    int selectNum = 0;
    const Ref<TextField> tfNum = addSlotCount(16, 9);
    Ref<TextField> tfChoicedNum;
    const Ref<ReturnButtonShortFx> ReturnButtonShort_ = make<ReturnButtonShortFx>();
    const Ref<TextNaviButtonShort> DiscardButton_ = make<TextNaviButtonShort>("捨てる");
    Signal<> sigReturn;

private:
    Ref<CheckItemButton> addUnit(const ItemInfo& info);
    void toggle(CheckItemButton* row, int slots);
    void refreshChoicedNum();
    void hideRowsOutOfSight();
    ItemList markedUnits() const;
    void onDiscard();
};

}  // namespace game
