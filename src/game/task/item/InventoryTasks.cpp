/*
 * Three modals that slide a list window down from above, wait for its return signal and lift it
 * out again as the backdrop fades. They share the entry and exit positions but differ in where
 * their contents come from. The item list works on a stock merged by takeStock(), the discard list
 * on the record's own stacks and boxes, and the valuables window is given nothing.
 */
#include "game/task/item/InventoryTasks.h"

#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"
#include "game/view/item/DiscardItemWindow.h"
#include "game/view/item/ItemWindows.h"

namespace game {

namespace {

constexpr ModalFrame::Entry LIST_ENTRY{.x = 5, .from = -400, .to = 10};
constexpr ModalFrame::Exit LIST_EXIT{.to = -400};

/// Copies of the stacks, then one stack for each kind of box, opened or not.
ItemList takeStock() {
    const UserData& record = UserData::current();
    std::map<int, int> boxCounts;
    // Both loops add to the same counter, which starts at 0 for a new id. Two working boxes and
    // one box item with id 7 become one stack of 3.
    for (const TreasureBoxPtr& box : record.memberWorkingTreasureBoxes) ++boxCounts[box->itemInfoId];
    for (const TreasureBoxItemPtr& box : record.treasureBoxItems) ++boxCounts[box->itemInfoId()];

    ItemList stacks;
    for (const ItemPtr& stack : record.getAllItems(false)) stacks.push_back(std::make_shared<Item>(*stack));
    // The map is ordered, so the box stacks follow the items by rising id.
    for (const auto& [boxId, count] : boxCounts) stacks.push_back(Item::create(boxId, count));
    return stacks;
}

}  // namespace

ShowItemWindowTask::ShowItemWindowTask(DisplayObjectContainer* container, std::optional<std::string> title)
    : ModalTask(container), _stacks(takeStock()), _title(std::move(title)) {}

Future<> ShowItemWindowTask::run() {
    fadeInBackdrop();
    const auto window = make<ItemWindow>(_stacks, _title);
    dropIn(window, LIST_ENTRY);
    closeOn(window->sigReturn);
    co_await answer();
    // Sent after the answer but before the exit starts, so listeners run while the window is still
    // in place.
    sigStartClose.dispatch();
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, LIST_EXIT));
}

Future<> ShowValuablesWindowTask::run() {
    fadeInBackdrop();
    const auto window = make<ValuablesWindow>();
    dropIn(window, LIST_ENTRY);
    closeOn(window->sigReturn);
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, LIST_EXIT));
}

// Takes the lists as the record gives them, without takeStock()'s copying and merging, and keeps
// the working boxes in a list of their own.
ShowDiscardItemWindowTask::ShowDiscardItemWindowTask(DisplayObjectContainer* container,
                                                     std::optional<std::string> title)
    : ModalTask(container),
      _stacks(UserData::current().getAllItems()),
      _workingBoxes(UserData::current().memberWorkingTreasureBoxes),
      _title(std::move(title)) {}

Future<> ShowDiscardItemWindowTask::run() {
    // Awaited, unlike in the other two tasks, so the costly window is built only when the fade is
    // over.
    co_await fadeInBackdrop(0.6);
    const auto window = make<DiscardItemWindow>(_stacks, _workingBoxes, _title);
    // The frame that builds hundreds of rows is a long one, and would eat the start of the drop.
    co_await Futures::later();
    dropIn(window, LIST_ENTRY);
    closeOn(window->sigReturn);
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, LIST_EXIT));
}

}  // namespace game
