/*
 * Loads the kinds of treasure box from master data and draws what an opening gives. A kind is
 * filled in two steps: parse reads the plain fields and the price, and parseContents builds the
 * groups of weighted rows that the draws need. Each group is drawn separately, from the rows whose
 * stage range covers the box's stage.
 */
#include "game/model/treasure/ItemInfoTreasureBox.h"

#include "game/model/master/MasterJson.h"
#include "game/model/record/UserData.h"
#include "game/model/shop/ShopItem.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "orvel/util/RandomUtil.h"
#include "orvel/util/WeightedRandomChoicer.h"
#include "platform/core/Json.h"

namespace game {

const ItemInfo* TreasureBoxWeight::itemInfo() const {
    return $master().getItemInfoById(itemInfoId);
}

void ItemInfoTreasureBox::parse(const MasterRow& row) {
    // A positive gold price takes precedence over a crystal price. The buy method is derived
    // before the fields are read, so that the row's own dailyBuyMethod can still replace it.
    if (row["priceGold"].toNumber() > 0) {
        dailyBuyMethod = ShopItem::BUY_METHOD_GOLD;
        price = row["priceGold"].toInt();
    } else {
        dailyBuyMethod = ShopItem::BUY_METHOD_CRYSTAL;
        price = row["priceCrystal"].toBool() ? row["priceCrystal"].toInt() : INT32_LARGEST;  // not for sale
    }

    ItemInfo::parse(row);
    row.read("openMin", openMin);
    row.read("needHitogataNum", needHitogataNum);
    row.read("needKeyNum", needKeyNum);
    row.read("needCrystal", needCrystal);
    row.read("itemSlotNum", itemSlotNum);
    row.read("dailyBuyMethod", dailyBuyMethod);
    row.read("goldMin", goldMin);
    row.read("goldMax", goldMax);
}

void ItemInfoTreasureBox::parseContents(const Json& box) {
    const auto number = [](const Json& list, size_t position) { return toMasterCell(list.at(position)).toInt(); };

    // Parsing again replaces the groups; leftovers would also shift the ids, which are taken from
    // the list's size.
    candidates.clear();
    for (const Json& group : requireList(box.at("candidates"))) {
        const int groupId = static_cast<int>(candidates.size()) + 1;
        candidates.push_back({.id = groupId, .kinds = number(group, 0), .num = number(group, 1)});
    }
    for (const Json& row : requireList(box.at("weights"))) {
        const int groupId = number(row, 0);
        // Ids start at 1, so 0 or a number past the last group would index outside the list below.
        if (groupId < 1 || groupId > std::ssize(candidates))
            throw FormatError(fmt::format("there is no group {}", groupId));
        // An end of 0 leaves the range open: a row with start 30 and end 0 counts from stage 30
        // on.
        const int endStage = number(row, 2);
        candidates[groupId - 1].weights.push_back({
            .startStage = number(row, 1),
            .endStage = endStage == 0 ? INT32_LARGEST : endStage,
            .itemInfoId = number(row, 3),
            .weight = number(row, 4),
        });
    }
}

std::vector<const ItemInfo*> ItemInfoTreasureBox::choiceTreasureBoxItems(int stageId) const {
    std::vector<const ItemInfo*> content;
    for (const TreasureBoxCandidate& group : candidates) {
        // A new pool for each group, so what one group draws does not affect the next.
        WeightedRandomChoicer<const TreasureBoxWeight*> pool;
        for (const TreasureBoxWeight& row : group.weights) {
            if (row.countsAt(stageId) && row.weight > 0) pool.add(&row, row.weight);
        }
        // The pool can run dry first: with three kinds wanted and two rows that count, the group
        // gives two.
        for (int drawn = 0; drawn < group.kinds && pool.length() > 0; ++drawn) {
            // Removing the drawn row keeps it from being drawn twice in this opening. A row whose
            // item is unknown uses up its draw and adds nothing.
            const ItemInfo* item = pool.choice(/*remove=*/true)->itemInfo();
            if (item) std::fill_n(std::back_inserter(content), group.num, item);
        }
    }
    return content;
}

int ItemInfoTreasureBox::calcGetCold() const {
    // The user's gold factor is applied after the draw, so the result may lie outside goldMin and
    // goldMax.
    return toInt32(RandomUtil::generateInt(goldMin, goldMax) * UserData::current().goldCorrect());
}

int ItemInfoTreasureBox::totalItemNums() const {
    int total = 0;
    // Groups of 2 kinds with 3 each and 1 kind with 5 make 11. A real draw gives less when a group
    // has too few rows for the stage.
    for (const TreasureBoxCandidate& group : candidates) total += group.kinds * group.num;
    return total;
}

std::vector<const ItemInfo*> ItemInfoTreasureBox::getCandidateByStageId(int stageId) const {
    std::vector<const ItemInfo*> items;
    for (const TreasureBoxCandidate& group : candidates) {
        for (const TreasureBoxWeight& row : group.weights) {
            const ItemInfo* item = row.countsAt(stageId) ? row.itemInfo() : nullptr;
            // An item can stand in several rows or groups; it is listed once, where it first
            // appears.
            if (item && !findRow(items, item->id, &ItemInfo::id)) items.push_back(item);
        }
    }
    return items;
}

}  // namespace game
