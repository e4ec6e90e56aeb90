/*
 * Maps a row of the world map to one of seven areas, and an area to its name and last stage, all
 * from one table whose index is the area index.
 */
#include "game/model/world/StageSelectUtil.h"

#include "game/model/record/UserData.h"
#include "game/model/util/Lists.h"

namespace game {

namespace {

struct WorldArea {
    const char* name;
    int firstRow;  // its northernmost
    int lastStageId;
};

constexpr std::array<WorldArea, 7> WORLD_AREAS{{
    {"ロラン地方", 402, 5},
    {"ナザン地方", 381, 12},
    {"ジョシュー地方", 360, 21},
    {"ケーウ地方", 339, 33},
    {"モンスティル地方", 318, 51},
    {"ラガダーン地方", 297, 113},
    {"魔王城周辺", 276, 136},
}};

}  // namespace

int StageSelectUtil::getAreaIndex() {
    return getAreaIndexOfRow(UserData::current().mapY);
}

int StageSelectUtil::getAreaIndexOfRow(int row) {
    for (int index = 0; index < std::ssize(WORLD_AREAS); ++index) {
        // Rows shrink northwards and the table descends, so the first match is the area: row 390
        // fails 402, passes 381 and gives 1. Rows under 276 match nothing.
        if (row >= WORLD_AREAS[index].firstRow) return index;
    }
    return NO_AREA;
}

std::string StageSelectUtil::getAreaName(int areaIndex) {
    // NO_AREA must be ruled out before this call, since at() throws for it.
    return WORLD_AREAS.at(areaIndex).name;
}

int StageSelectUtil::getAreaLastStageId(int areaIndex) {
    return WORLD_AREAS.at(areaIndex).lastStageId;
}

bool StageSelectUtil::isAreaLastStage(int stageId) {
    return findRow(WORLD_AREAS, stageId, &WorldArea::lastStageId) != nullptr;
}

}  // namespace game
