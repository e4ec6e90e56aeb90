/*
 * Fills the two-column grid with lists to look at: the inventory and the key items. Both pass a
 * push of the return button on as sigReturn, and build their rows once in the constructor, so a
 * changed inventory needs a new window.
 */
#include "game/view/item/ItemWindows.h"

#include "game/model/item/Valuables.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/item/ItemInfoDisplay.h"

namespace game {

ItemWIndowView::ItemWIndowView(const std::string& title) : ItemGridWindow(title) {
    ReturnButton_->sigPush.add(this, [this] { sigReturn.dispatch(); });
}

ItemWindow::ItemWindow(const ItemList& stacks, const std::optional<std::string>& title)
    : ItemWIndowView(title.value_or("アイテム")) {
    for (const ItemPtr& stack : stacks) addStack(stack);
}

void ItemWindow::addStack(const ItemPtr& stack) {
    // The handler holds the stack itself, so the details show that very object, which matters for
    // a box.
    const auto row =
        $(make<ItemButton>()).data(stack).onPush(this, [stack] { ItemInfoDisplay::showPlain(stack); }).get();
    addRow(row);
    addName(row, stack->name(), ItemIconCreator::createTexture(stack->itemInfo()), 1.5);
    // The second line of the row. The count ends at 63 + 60 = 123, inside the face's 130, and a
    // box's weight starts at 19, right below the name behind its icon.
    addText(row, $label(fmt::format("{}個", stack->num), 60, 14, 9).color(UiColors::LIGHT_YELLOW).right(), {63, 16.5});
    if (const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(stack->itemInfo()))
        addText(row, $label(fmt::format("重さ: {}", box->itemSlotNum), 56, 14, 9), {19, 16.5});
}

ValuablesWindow::ValuablesWindow() : ItemWIndowView("貴重品") {
    const std::vector<std::string> names = Valuables::getHasValuablesNames();
    for (const std::string& name : names) {
        // A key item is known here by its name alone, so the row has no data and no details to
        // open.
        const auto row = $(make<ItemButton>()).untouchable().get();
        addRow(row);
        addName(row, name, nullptr, 7, 12);
    }
    constexpr double FIRST_ROW_TOP = 40;
    if (names.empty()) $label("貴重品はまだありません", 280, 16, 12).pos(PADDING, FIRST_ROW_TOP).addTo(this);
}

}  // namespace game
