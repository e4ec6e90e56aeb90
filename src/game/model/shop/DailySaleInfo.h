#pragma once

#include "game/model/item/ItemInfoHitogata.h"

namespace game {

/// A candidate for the daily shop: on sale from the first clear of one stage to that of another.
struct DailySaleInfo {
    int startStageId = 0;
    int endStageId = 0;
    int itemInfoId = 0;
    int weight = 0;

    static DailySaleInfo parse(const MasterRow& row);

    static bool isJobItem(int itemId) { return itemId >= ItemInfoHitogata::JOB_ID_OFFSET; }
    static int itemInfoIdToJobId(int itemId) { return itemId - ItemInfoHitogata::JOB_ID_OFFSET; }

    bool isJobItem() const { return isJobItem(itemInfoId); }
    const ItemInfo* itemInfo() const;
    /// Null unless a creature is on sale.
    const Job* job() const;
};

}  // namespace game
