/*
 * Turns the data of a treasure box into what the box screens display: odds per group, remaining
 * time and small icons. It keeps no state, and the odds come in two steps, as `getCandidates` sums
 * the weights that `chanceText` later divides by.
 */
#include "game/scenes/treasure/TreasureBoxHelper.h"

#include "game/display/CharaImageHelper.h"
#include "game/display/Kit.h"
#include "game/model/item/ItemInfoHitogata.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHolder.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/ui/IconCreator.h"
#include "orvel/time/DateSource.h"

namespace game {

std::string CandidateItems::chanceText(const TreasureBoxWeight& candidate) const {
    // A weight of 1 in a sum of 3 gives 333 after rounding, shown as 33.3%. An empty sum gives 0
    // rather than a division by zero.
    const double share = sumWeight > 0 ? static_cast<double>(candidate.weight) / sumWeight : 0;
    return numberToString(roundHalfUp(share * 1000) / 10) + "%";
}

std::vector<CandidateItems> TreasureBoxHelper::getCandidates(int stageId, const ItemInfoTreasureBox& box) {
    std::vector<CandidateItems> groups;
    for (const TreasureBoxCandidate& candidate : box.candidates) {
        // 2 items of each of 3 kinds make 6. The group stays in the list even if no row counts at
        // this stage.
        CandidateItems& group = groups.emplace_back(CandidateItems{.num = candidate.num * candidate.kinds});
        for (const TreasureBoxWeight& row : candidate.weights) {
            if (!row.countsAt(stageId)) continue;
            group.weightedItems.push_back(row);
            group.sumWeight += row.weight;
        }
    }
    return groups;
}

std::string TreasureBoxHelper::restTimeText(const TreasureBox& box) {
    // The cast keeps the fraction for `ceil`: 61 seconds left show as 2 minutes.
    const double minutes = static_cast<double>(box.unlockTime - DateSource::currentDate()) / MILLIS_PER_MINUTE;
    return "あと" + DisplayStringUtil::time(toInt32(std::ceil(minutes)));
}

Ref<Image> TreasureBoxHelper::createIcon(const ItemInfo* item) {
    const auto* creature = dynamic_cast<const ItemInfoHitogata*>(item);
    if (!creature) return ItemIconCreator::createImage(item, 24);
    return $(CharaImageHelper::createCharacterImage(creature->job()->imageIndex)).size(24, 24).get();
}

Ref<Image> TreasureBoxHelper::createThiefIcon() {
    return $(CharaImageHelper::createCharacterImage(JobHolder::TOUZOKU->imageIndex)).size(12, 12).get();
}

}  // namespace game
