/*
 * Keeps the inventory in two forms: counted stacks in _items, one for each item id, and treasure
 * boxes as separate objects. addItem is the entry for both and sends a box id to
 * addTreasureBoxItem. The listings and the slot count are worked out from these containers on each
 * call, so no total has to be kept in step.
 */
#include "game/model/flag/FlagId.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "orvel/time/DateSource.h"

namespace game {

ItemPtr UserData::getItem(int itemId) const {
    return valueOrDefault(_items, itemId);
}

ItemPtr UserData::getOrCreateItem(int itemId) {
    ItemPtr& stack = _items[itemId];
    // Fills a new map entry at once, because getAllItems uses the pointers without a null check.
    if (!stack) stack = Item::create(itemId, 0);
    return stack;
}

int UserData::getItemNum(int itemId) const {
    const ItemPtr stack = getItem(itemId);
    return stack ? stack->num : 0;
}

ItemPtr UserData::addItem(int itemId, int change) {
    if ($master().getItemInfoById<ItemInfoTreasureBox>(itemId)) {
        if (change < 0) throw ArgumentError("使用するときは使用専用のメソッドを使用すること");
        // A box remembers a stage: the one in play, or else the highest main stage cleared.
        const int stageId = isPlayingStage() ? currentStageState->stage->id : getMaxClearStageId();
        const auto box = std::make_shared<TreasureBoxItem>(itemId, stageId);
        addTreasureBoxItem(box);
        return box;
    }

    // Checked before getOrCreateItem, so a refused change leaves no new entry. With 3 held, -3
    // leaves a stack of 0, and -5 gives null.
    const int count = saturateInt32(int64_t{getItemNum(itemId)} + change);
    if (count < 0) return nullptr;
    const ItemPtr stack = getOrCreateItem(itemId);
    stack->num = count;
    if (CrystalBall::checkCrystallBall(itemId)) {
        unlockCrystalBall = std::max(unlockCrystalBall, CrystalBall::getBallId(itemId));
    }
    sigAddItem.dispatch(stack, count);
    return stack;
}

ItemList UserData::getAllItems(bool includeBoxes) const {
    ItemList held;
    for (const auto& [itemId, stack] : _items) {
        // A stack without master data is only hidden here; it stays in _items and is still saved.
        const ItemInfo* info = stack->itemInfo();
        if (stack->num > 0 && info && !info->isBlankItem()) held.push_back(stack);
    }
    if (includeBoxes) held.insert(held.end(), treasureBoxItems.begin(), treasureBoxItems.end());
    return held;
}

ItemList UserData::getSkillBookItemsWithoutIndividualiy() const {
    return filtered(getItems<ItemInfoBook>(), [](const ItemPtr& stack) {
        return !static_cast<const ItemInfoBook*>(stack->itemInfo())->isIndividuality();
    });
}

int UserData::hasItemNum() const {
    int64_t slots = 0;
    for (const ItemPtr& stack : getAllItems()) slots += stack->getSlotNum();
    // A box being unlocked, or unlocked and not yet removed, goes on taking up room.
    for (const TreasureBoxPtr& box : memberWorkingTreasureBoxes) slots += Item(box->itemInfoId, 1).getSlotNum();
    return saturateInt32(slots);
}

void UserData::addTreasureBoxItem(TreasureBoxItemPtr box) {
    gflags.set(FlagId::START_TREASURE_BOX_TUTORIAL);
    treasureBoxItems.push_back(std::move(box));
}

bool UserData::removeTreasureBoxItem(TreasureBoxItemPtr box) {
    // Compares pointers, so another box of the same kind stays. The parameter is a copy and stays
    // valid even when the caller passes an element of this very vector.
    return std::erase(treasureBoxItems, box) > 0;
}

std::vector<TreasureBoxPtr> UserData::unlockingTreasureBoxes() const {
    return filtered(memberWorkingTreasureBoxes, std::not_fn(&TreasureBox::isUnlocked));
}

std::vector<TreasureBoxPtr> UserData::unlockedTreasureBoxes() const {
    return filtered(memberWorkingTreasureBoxes, &TreasureBox::isUnlocked);
}

bool UserData::isAvailableTreasureBoxAd() const {
    // The time viewed starts at 0, so a new record need not wait an hour for the first one.
    return nextTreasureBoxAdDate() < DateSource::currentDate();
}

}  // namespace game
