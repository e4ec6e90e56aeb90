/*
 * Tallies what a spot has to offer and how much of it the player already has. A spot is turned
 * into its event files, those are widened by their related files, and the treasures and flag gifts
 * of each file are merged into lines of totals. Experience events are counted from flags alone,
 * and the viewed marks are kept under the key of the spot.
 */
#include "game/model/event/Treasure.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/model/util/Lists.h"
#include "game/model/world/Spot.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"

namespace game {

namespace {

/// The town's map grows with its level, but waits for the story at two points.
int mapLevelOfRude() {
    // At level 7 the result is 6 once the ship flag is on; without it, 5 or 3, depending on the
    // other flag. Level 0 gives 1.
    const int level = Spot::townLevel();
    if (level >= 6 && Progress::isOn(FlagId::COMPLETE_MAKING_SHIP)) return 6;
    return std::clamp(level, 1, Progress::isOn(FlagId::START_GETTING_TAIBOKU) ? 5 : 3);
}

// A stage gives one file for each floor, and a town just its own. A spot with neither gives an
// empty list, and so an empty status.
std::vector<std::string> eventFilesOf(const Spot& spot) {
    if (spot.isRude()) return {fmt::format("town4_rude_lv{}.event", mapLevelOfRude())};

    std::vector<std::string> files;
    if (const Stage* stage = spot.stage()) {
        for (int floor = 0; floor < stage->totalFloor(); ++floor)
            files.push_back(stage->getMapInitialData(floor)->event);
    } else if (spot.town) {
        files.push_back(spot.town->event);
    }
    return files;
}

// Follows relations one step, not those of the related files. Each file is kept once, so a chest
// reachable from two files is not counted twice.
std::vector<std::string> withRelatedFiles(const std::vector<std::string>& files) {
    std::vector<std::string> all;
    for (const std::string& file : files) {
        appendMissing(all, {file});
        appendMissing(all, $master().getTreasureIndex(file).rel);
    }
    return all;
}

// Equal items share a line, while each money or crystal content gets its own. Two chests with the
// same item, one of them opened, give one line with total 2 and collected 1.
void countTreasure(std::vector<TreasureStatus>& lines, const TreasureContent& content, bool isCollected) {
    const auto isSameItem = [&](const TreasureStatus& line) {
        return content.treasureType == Treasure::TYPE_ITEM && line.isItem() && line.item == content.item;
    };
    auto line = std::ranges::find_if(lines, isSameItem);
    if (line == lines.end()) {
        // insert() may move the elements, so its return value replaces the old iterator.
        line = lines.insert(line, {.treasureType = content.treasureType, .item = content.item});
        if (line->isMoney()) line->money = content.amount;
        if (line->isCrystal()) line->crystal = content.amount;
    }
    ++line->total;
    if (isCollected) ++line->collected;
}

}  // namespace

std::vector<TreasureStatus> UserDataService::getTreasureBoxStatus(const Spot& spot) const {
    std::vector<TreasureStatus> lines;
    for (const std::string& file : withRelatedFiles(eventFilesOf(spot))) {
        const TreasureIndex& index = $master().getTreasureIndex(file);
        for (const auto& [treasureId, content] : index.treasures) {
            countTreasure(lines, content, currentData().isOpenedTreasure(file, treasureId));
        }
        for (const auto& [flag, gifts] : index.flagGifts) {
            // The gifts of one flag count as collected together, as soon as it is on.
            for (const TreasureContent& gift : gifts) countTreasure(lines, gift, Progress::isOn(flag));
        }
    }
    // Puts money, crystals and other non-items ahead of the items; being stable, it keeps the
    // order within both groups.
    std::ranges::stable_partition(lines, std::not_fn(&TreasureStatus::isItem));
    return lines;
}

PirukeExpEventStatus UserDataService::getPirukeExpEventStatus(const Spot& spot) const {
    const std::vector<int> flags = spot.getPirukeExpFlagIds();
    return {.total = static_cast<int>(flags.size()),
            .completed = static_cast<int>(std::ranges::count_if(flags, Progress::isOn))};
}

bool UserDataService::isViewedSpotInfo(const Spot& spot) const {
    return currentData().spotInfoStatus.isViewed(spot.getSpotKey());
}

void UserDataService::setViewedSpotInfo(const Spot& spot) {
    currentData().spotInfoStatus.setViewed(spot.getSpotKey());
}

}  // namespace game
