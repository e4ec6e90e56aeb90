/*
 * Builds a sale candidate from a master row and resolves its single id to an item or to a job.
 */
#include "game/model/shop/DailySaleInfo.h"

#include "game/model/job/JobHolder.h"
#include "game/model/master/MasterRow.h"
#include "game/service/MasterService.h"

namespace game {

DailySaleInfo DailySaleInfo::parse(const MasterRow& row) {
    // An end stage that counts as false becomes INT32_LARGEST, which leaves the sale without an
    // upper stage.
    return {
        .startStageId = row["startStageId"].toInt(),
        .endStageId = row["endStageId"].toBool() ? row["endStageId"].toInt() : INT32_LARGEST,
        .itemInfoId = row["itemInfoId"].toInt(),
        .weight = row["weight"].toInt(),
    };
}

const ItemInfo* DailySaleInfo::itemInfo() const {
    return $master().getItemInfoById(itemInfoId);
}

const Job* DailySaleInfo::job() const {
    return isJobItem() ? JobHolder::get(itemInfoIdToJobId(itemInfoId)) : nullptr;
}

}  // namespace game
