/*
 * Fills a stage from its master row and answers questions about its floors and progress. The first
 * floor is given at construction and more are appended, so a floor's index is its place in that
 * order. Whether the stage is locked or cleared is worked out from the current user data at each
 * call.
 */
#include "game/model/stage/Stage.h"

#include "game/model/master/MasterRow.h"
#include "game/model/record/UserData.h"
#include "orvel/util/StringUtil.h"

namespace game {

namespace {

constexpr int MISSION_SLOTS = 3;

// A story scene that stands in for the first floor of its stage.
constexpr std::string_view FIRST_FLOOR_DEMO = "stage4_12_demo1.event";

std::vector<int> parseStageIds(const MasterCell& list) {
    std::vector<int> ids;
    if (!list.toBool()) return ids;
    // Each piece goes through MasterCell, so ids in a list convert just like a cell of their own.
    for (const std::string& piece : StringUtil::split(list.toText(), ",")) ids.push_back(MasterCell(piece).toInt());
    return ids;
}

std::vector<Mission> parseMissions(const MasterRow& row, int stageId) {
    std::vector<Mission> missions;
    for (int slot = 0; slot < MISSION_SLOTS; ++slot) {
        // Columns count from 1 and slots from 0: slot 0 reads "m1:type", "m1:reward" and so on.
        const MasterRow columns = row.withPrefix(fmt::format("m{}:", slot + 1));
        // A slot without a numeric type is unused. The others keep their slot number, so with only
        // m1 and m3 filled the list holds two missions with missionIndex 0 and 2; the place in the
        // list is not the slot.
        if (!columns["type"].isWholeNumber()) continue;
        if (!columns.has("reward")) throw FormatError(fmt::format("mission {} has no reward column", slot + 1));
        missions.push_back({
            .stageId = stageId,
            .missionIndex = slot,
            .reward = Reward::parse(columns["reward"].toText()),
            .type = static_cast<MissionType>(columns["type"].toInt()),
            .param1 = columns["param1"].toInt(),
            .param2 = columns["param2"].toInt(),
        });
    }
    return missions;
}

}  // namespace

void Stage::parse(const MasterRow& row) {
    row.read("id", id);
    row.read("name", name);
    row.read("shortName", shortName);
    row.read("tag", tag);
    row.read("needMemberNum", needMemberNum);
    row.read("comsumeStamina", comsumeStamina);
    row.read("rewardGiveRate", rewardGiveRate);
    row.read("rewardOnlyOneTIme", rewardOnlyOneTIme);
    row.read("battleBg", battleBg);
    row.read("aimLevel", aimLevel);
    row.read("correctMonsterHp", correctMonsterHp);
    row.read("limitMemberNum", limitMemberNum);
    row.read("limitJobRank", limitJobRank);
    row.read("restrictMagic", restrictMagic);
    row.read("restrictPhysic", restrictPhysic);
    row.read("restrictHeal", restrictHeal);
    row.read("restrictDefense", restrictDefense);
    row.read("weak", weak);
    row.read("naturalThunder", naturalThunder);
    row.read("disableSupporter", disableSupporter);
    row.read("fog", fog);

    needClearStageIds = parseStageIds(row["needClearStageIds"]);
    if (row.has("reward")) reward = Reward::parse(row["reward"].toText());
    // The missions take over the stage id, so this has to follow the reading of "id".
    missions = parseMissions(row, id);
}

const MapInitialData* Stage::getMapInitialData(int floorIndex) const {
    // The pointer leads into the vector and may dangle once addFloorInitialData makes it grow.
    return floorIndex >= 0 && floorIndex < totalFloor() ? &_floors[floorIndex] : nullptr;
}

int Stage::getFloorIndexByEvent(std::string_view eventFile) const {
    const auto floor = std::ranges::find(_floors, eventFile, &MapInitialData::event);
    if (floor != _floors.end()) return static_cast<int>(floor - _floors.begin());
    // The demo scene counts as floor 0 only when no floor has it as its own file.
    return eventFile == FIRST_FLOOR_DEMO ? 0 : -1;
}

void Stage::replaceFloorEvent(int floorIndex, std::string eventFile) const {
    // The floors are mutable, so this works through the const pointers that StageHolder gives out,
    // and everyone who holds the stage sees the change. at() throws for a floor that does not
    // exist. Afterwards getFloorIndexByEvent finds the new file in place of the old one.
    _floors.at(floorIndex).event = std::move(eventFile);
}

bool Stage::isLocked() const {
    // With no required stages all_of is true, so such a stage is open from the start.
    return !std::ranges::all_of(needClearStageIds,
                                [](int needed) { return UserData::current().isClearedStage(needed); });
}

bool Stage::isCleared() const {
    return UserData::current().isClearedStage(id);
}

}  // namespace game
