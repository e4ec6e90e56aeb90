/*
 * Lists held items one unit per row, lets the player mark rows, and hands the marked units to the
 * user data service to be discarded. The check image of a row is the sole record of its mark:
 * toggle() flips it and keeps selectNum in step, and markedUnits() reads it back. Leaving the
 * window, after a discard or by the return button, is announced through sigReturn.
 */
#include "game/view/item/DiscardItemWindow.h"

#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/treasure/TreasureBoxItem.h"
#include "game/service/UserDataService.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/ui/ScrollList.h"

namespace game {

DiscardItemWindow::DiscardItemWindow(const ItemList& stacks, const std::vector<TreasureBoxPtr>& workingBoxes,
                                     const std::optional<std::string>& title)
    : ItemGridWindow(title.value_or("アイテムを捨てる")) {
    tfChoicedNum = $label("", 84, 14, 10).color(UiColors::LIGHT_YELLOW).right().middle().pos(216, 5).addTo(this);
    refreshChoicedNum();
    $(ReturnButtonShort_).pos(8.5, FOOTER_TOP + 0.5).onPush(this, [this] { sigReturn.dispatch(); }).addTo(this);
    $(DiscardButton_).pos(157, FOOTER_TOP + 0.5).onPush(this, &DiscardItemWindow::onDiscard).addTo(this);

    for (const ItemPtr& stack : stacks) {
        // A box is discarded as that very box; any other unit by its stored id, which keeps a book's level.
        const bool isBox = std::dynamic_pointer_cast<TreasureBoxItem>(stack) != nullptr;
        // The rows of a stack share this one object of count 1. With a stack of 3, marking two
        // rows puts the same pointer into markedUnits() twice, so the list has to be read as one
        // entry per unit.
        const ItemPtr unit = isBox ? stack : Item::create(stack->getRawItemInfoId(), 1);
        for (int i = 0; i < stack->num; ++i) {
            CheckItemButton* row = addUnit(*unit->itemInfo());
            $(row).data(unit).onPush(this, [this, row, unit] { toggle(row, unit->getSlotNum()); });
        }
    }
    // These rows get neither data nor a push handler. Their check stays hidden, which keeps
    // markedUnits() from casting their empty data.
    for (const TreasureBoxPtr& box : workingBoxes) addUnit(*box->itemInfo())->setIsEnable(false);

    scrollContainer->signals().scroll.add(this, &DiscardItemWindow::hideRowsOutOfSight);
}

Ref<CheckItemButton> DiscardItemWindow::addUnit(const ItemInfo& info) {
    constexpr std::size_t ROWS_SHOWN_AT_FIRST = 17;
    const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(&info);
    const auto row = make<CheckItemButton>();
    addRow(row);
    addName(row, box ? fmt::format("{} ({})", info.name, box->itemSlotNum) : info.name,
            ItemIconCreator::createTexture(&info), 5);
    // _rows already counts the new row here. Row 17 is the first of the ninth line, at y 10 + 45 *
    // 8 = 370, just past the 340 that the list shows, so the first view is filled before any
    // scroll event.
    row->setVisible(_rows.size() <= ROWS_SHOWN_AT_FIRST);
    return row;
}

void DiscardItemWindow::toggle(CheckItemButton* row, int slots) {
    row->check->setVisible(!row->check->visible());
    // The check has been flipped already, so its new state gives the sign. Marking a unit of 5
    // slots adds 5, and unmarking it takes the same 5 off.
    selectNum += row->check->visible() ? slots : -slots;
    refreshChoicedNum();
}

void DiscardItemWindow::refreshChoicedNum() {
    tfChoicedNum->setText(fmt::format("捨てる数 {}個", selectNum));
}

void DiscardItemWindow::hideRowsOutOfSight() {
    const double top = scrollContainer->verticalScrollPosition();
    const double bottom = top + ScreenResolutionUtil::drawableArea().height;
    // A row stays while any part of it may be in view. Scrolled to 200, the line at y 145 ends at
    // 190 and is hidden, while the one at 190 ends at 235 and stays.
    for (SpriteButton* row : _rows) row->setVisible(top <= row->y() + COMPONENT_HEIGHT && row->y() <= bottom);
}

ItemList DiscardItemWindow::markedUnits() const {
    ItemList units;
    for (SpriteButton* row : _rows)
        if (as<CheckItemButton>(row)->check->visible()) units.push_back(std::any_cast<ItemPtr>(row->data));
    return units;
}

void DiscardItemWindow::onDiscard() {
    const ItemList units = markedUnits();
    // With nothing marked the window stays open, and sigReturn is not sent.
    if (units.empty()) return Toast::show("捨てるアイテムを選択してください", 1);
    $userData().discardItems(units);
    Toast::show("アイテムを捨てました", 1);
    sigReturn.dispatch();
}

}  // namespace game
