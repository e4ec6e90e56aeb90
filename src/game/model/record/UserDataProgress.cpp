/*
 * Keeps the player's progress: stage clears, missions, defeated enemies, opened treasures and
 * explored rooms. Treasures found during a run wait in currentStageState; addOpenedTreasures
 * passes each through addOpenedTreasure and giveFoundTreasure to addTreasureItem, which marks the
 * chest as opened before it pays out. Stage clears and crystals from found treasures are also
 * announced through signals, after the record has changed. currentStageState can be unset, so the
 * methods that use it test it first.
 */
#include "game/model/event/MapEvent.h"
#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "platform/core/Log.h"

namespace game {

namespace {

constexpr std::array STAGES_AT_SEA{31, 32, 41, 42};

struct GoldStep {
    int stageId;
    double factor;
};

// The highest stage must stand first, because goldCorrect takes the first cleared entry. With 33
// and 48 cleared and nothing above them, the factor is 9; if 33 stood first, it would be 6.
constexpr GoldStep GOLD_STEPS[] = {
    {135, 35}, {133, 30}, {130, 27}, {127, 23}, {113, 20}, {112, 17}, {109, 15}, {51, 13},  {50, 11},
    {48, 9},   {45, 7},   {33, 6},   {32, 5},   {30, 4},   {25, 3},   {21, 2},   {18, 1.5},
};

// Ids are unique only within an event file.
bool isSameTreasure(const Treasure& one, const Treasure& other) {
    const auto identity = [](const Treasure& t) {
        return std::tie(t.id, t.x, t.y, t.treasureType, t.item, t.money, t.crystal);
    };
    return identity(one) == identity(other);
}

}  // namespace

int UserData::getClearStageCount(int stageId) const {
    return valueOrDefault(stageClearCount, stageId);
}

void UserData::addClearStageCount(int stageId) {
    // A stage without an entry starts from zero, so its first clear gives 1. The count rises
    // before the signal, so listeners already see the new value.
    ++stageClearCount[stageId];
    sigClearStage.dispatch(stageId);
}

int UserData::getMaxClearStageId() const {
    // Relies on the map being ordered by id: walking backwards, the first match is the highest.
    // Entries with a zero count, ids unknown to the master data and side stages are passed over,
    // and 0 means that nothing matched.
    for (const auto& [stageId, count] : std::views::reverse(stageClearCount)) {
        const Stage* stage = $master().getStageById(stageId);
        if (count > 0 && stage && stage->isMainStage()) return stageId;
    }
    return 0;
}

bool UserData::isPlayingStage() const {
    return currentStageState && currentStageState->stage;
}

bool UserData::isRidingShip() const {
    // isPlayingStage must come first, since it guards both pointers that the lookup follows.
    return isPlayingStage() && contains(STAGES_AT_SEA, currentStageState->stage->id);
}

double UserData::goldCorrect() const {
    for (const auto& [stageId, factor] : GOLD_STEPS) {
        if (isClearedStage(stageId)) return factor;
    }
    return 1;
}

bool UserData::isClearedMission(const Mission& mission) const {
    return contains(_clearedMissions, mission.uniqueId());
}

void UserData::addClearedMission(const Mission& mission) {
    if (!isClearedMission(mission)) _clearedMissions.push_back(mission.uniqueId());
}

int UserData::getDefeatEnemyCount(int enemyId) const {
    return valueOrDefault(defeatEnemies, enemyId);
}

void UserData::addDefeatEnemyCount(int enemyId, int count) {
    defeatEnemies[enemyId] += count;
}

bool UserData::isOpenedTreasure(const std::string& eventFile, int treasureId) const {
    // The second test also counts a chest that was found in the present run but has not been paid
    // out yet.
    return _openedTreasures.isOpened(eventFile, treasureId) ||
           (currentStageState && currentStageState->treasures.isContains(eventFile, treasureId));
}

bool UserData::addTreasureItem(const std::string& eventFile, const Treasure& treasure) {
    // Marking comes before paying, and a refusal ends the call, so a repeated call for the same
    // chest gives nothing. A chest with an unknown item stays marked and still returns true.
    if (!_openedTreasures.setOpened(eventFile, treasure.id)) return false;
    if (treasure.isMoney()) {
        addMoney(treasure.money);
    } else if (treasure.isCrystal()) {
        addFreeCrystal(treasure.crystal);
    } else if (const ItemInfo* item = treasure.getItem()) {
        addItem(item->rawId, 1);
    } else {
        Log::warning("{}: treasure {} holds the unknown item \"{}\"", eventFile, treasure.id, treasure.item);
    }
    return true;
}

bool UserData::addOpenedTreasure(const Treasure& treasure, const std::string& cause) {
    // A local copy keeps the loop on the same run, even if a listener of sigGetCrystal changes
    // currentStageState.
    const StageStatePtr run = currentStageState;
    if (!run) return false;
    for (const std::string& file : run->treasures.getMapEventFiles()) {
        for (const Treasure& found : *run->treasures.getTreasures(file)) {
            // The caller does not say which event file the treasure came from, so it is found by
            // its content. If two files hold equal treasures and the first is already opened,
            // giveFoundTreasure returns false and the search goes on to the second.
            if (isSameTreasure(found, treasure) && giveFoundTreasure(file, found, cause)) return true;
        }
    }
    return false;
}

void UserData::addOpenedTreasures(const std::string& cause) {
    if (!currentStageState) return;
    for (const Treasure& found : currentStageState->treasures.getAllTreasures()) addOpenedTreasure(found, cause);
}

bool UserData::giveFoundTreasure(const std::string& eventFile, const Treasure& treasure, const std::string& cause) {
    if (!addTreasureItem(eventFile, treasure)) return false;
    if (treasure.isCrystal()) sigGetCrystal.dispatch(HistoryGetCrystal::create(treasure.crystal, cause));
    return true;
}

void UserData::setVisibleRoom(const MapEvent& map, int roomX, int roomY) {
    if (!getMiniMapStatus(map.fileName).setVisible(roomX, roomY, &map)) return;
    playerPosition.openedRooms.push_back(MiniMapStatus::xyValue(roomX, roomY));
    // The room is added before the test, so the first room beyond MAX_OPENED_ROOMS is the one that
    // asks for a full save.
    if (playerPosition.openedRooms.size() > PlayerPosition::MAX_OPENED_ROOMS) needFullSave = true;
}

}  // namespace game
