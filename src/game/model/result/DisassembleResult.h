#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/item/Item.h"
#include "game/model/result/ResultStatus.h"
#include "orvel/util/WeightedRandomChoicer.h"

namespace game {

/// The result of taking a creature apart into skill books.
struct DisassembleResult : OperationResult {
    MemberPtr member;
    /// How many books the player gets.
    int getNum = 0;
    /// A stack of one for each book that the creature could yield.
    ItemList candidateItems;
    /// In the order drawn.
    ItemList gotItems;
    int consumeMoney = 0;
    int consumeCrystal = 0;

    void addItem(ItemPtr book) { gotItems.push_back(std::move(book)); }

    /// Every candidate is equally likely.
    WeightedRandomChoicer<ItemPtr> createChoicer() const {
        WeightedRandomChoicer<ItemPtr> choicer;
        for (const ItemPtr& book : candidateItems) choicer.add(book, 1);
        return choicer;
    }
};

}  // namespace game
