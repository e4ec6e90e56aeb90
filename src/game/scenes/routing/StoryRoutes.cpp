/*
 * Decides from the player's progress which map, story scene or home room phase comes next. The
 * demo functions return a scene that is due but not yet marked as done, or nothing. Scenes
 * reported through leaveOutUnloadable are held back by both of them. The create functions turn a
 * spot, a stage or the home room into the data needed to open it, choosing variants by flag.
 */
#include "game/scenes/routing/StoryRoutes.h"

#include <set>

#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/world/Spot.h"
#include "game/service/UserDataService.h"

namespace game::StoryRoutes {
namespace {

/// It is due once the stage is cleared and the flag is on, until its own script sets `doneFlag`.
struct CastleDemo {
    int stageId;
    int doneFlag;
    const char* event;
    int x = 2;
    int y = 17;
    // Zero in the entries that wait for a stage alone.
    int needFlag = 0;
};

// The order matters, as the first entry that is due wins. With stages 6 and 11 cleared and neither
// scene seen, the one for stage 6 comes first.
constexpr CastleDemo CASTLE_DEMOS[] = {
    {6, FlagId::DONE_DEMO_MAOU_CASTLE1, "demo_maou_castle01.event"},
    {11, FlagId::DONE_DEMO_MAOU_CASTLE2, "new_demo_maou_castle02.event"},
    {13, FlagId::DONE_DEMO_MAOU_CASTLE3_1, "new_demo_maou_castle03_1.event"},
    {14, FlagId::DONE_DEMO_MAOU_CASTLE3_2, "new_demo_maou_castle03_2.event"},
    {0, FlagId::DONE_DEMO_MAOU_CASTLE3_3, "new_demo_maou_castle03_3.event", 14, 41, FlagId::CLEAR_SPOT_TADAN},
    {21, FlagId::DONE_DEMO_AFTER3_9, "stage3_9_demo.event"},
    {23, FlagId::DONE_DEMO_MAOU_CASTLE4_1, "new_demo_maou_castle04_1.event"},
    {30, FlagId::DONE_DEMO_MAOU_CASTLE4_2, "new_demo_maou_castle04_2.event", 14, 41},
    {33, FlagId::DONE_DEMO_AFTER4_12, "stage4_12_demo2.event"},
    {43, FlagId::DONE_DEMO_MAOU_CASTLE5, "demo_maou_castle04.event"},
    {51, FlagId::DONE_DEMO_AFTER5_11, "stage5_11_end_demo.event"},
    {113, FlagId::DONE_DEMO_AFTER6_8, "stage6_8_demo.event"},
};

constexpr int SUZAKU_CASTLE_STAGE_ID = 51;

struct UnloadableScenes {
    // The transparent std::less<> lets contains take a string_view without building a string.
    std::set<std::string, std::less<>> events;
};

bool isUnloadable(std::string_view event) {
    return single<UnloadableScenes>().events.contains(event);
}

std::optional<MapSceneData> unlessUnloadable(std::optional<MapSceneData> scene) {
    // An empty scene passes through unchanged.
    if (scene && isUnloadable(scene->event)) return std::nullopt;
    return scene;
}

MapSceneData unseenAt(const MapInitialData& start) {
    MapSceneData data = MapSceneData::at(start);
    // The scene starts with both the map and its controls hidden.
    data.visible = false;
    data.visible_ui = false;
    return data;
}

/// The town is drawn no further than its story has come.
int shownLevelOfRude() {
    const int level = Spot::townLevel();
    // Level 8 with the ship made gives 6. Without that flag the level is held to 5 once
    // ENABLE_ROOT_4_5 is on and to 3 before, and a level of 0 is raised to 1.
    if (level >= 6 && Progress::isOn(FlagId::COMPLETE_MAKING_SHIP)) return 6;
    return std::clamp(level, 1, Progress::isOn(FlagId::ENABLE_ROOT_4_5) ? 5 : 3);
}

}  // namespace

std::shared_ptr<MapEvent> getMapInProgress() {
    const StageState* state = Progress::stageState();
    // A map event whose file name contains ".stage" does not count as a map in progress.
    if (!state || !state->mapEvent || state->mapEvent->fileName.find(".stage") != std::string::npos) return nullptr;
    return state->mapEvent;
}

std::optional<MapSceneData> getDemoEvent() {
    // This scene is asked for before the one after stage 50. While it is due it decides the
    // result, even if it is unloadable and the result is empty.
    if (Progress::hasCleared(42) && !Progress::isOn(FlagId::DONE_DEMO_YURUBE_WAKARE)) {
        return unlessUnloadable(MapSceneData{
            .event = "demo_after_5_2.event", .x = 31, .y = 68, .direction = Direction::LEFT, .visible = true});
    }
    if (Progress::hasCleared(50) && !Progress::isOn(FlagId::DONE_DEMO_YURUBE_MEETS_GOD))
        return unlessUnloadable(unseenAt({"demo_yurube_meets_god.event", 13, 16, Direction::LEFT}));
    return std::nullopt;
}

std::optional<MapSceneData> getNextMaouDemoEvent() {
    for (const CastleDemo& demo : CASTLE_DEMOS) {
        if (Progress::hasCleared(demo.stageId) && Progress::isBetween(demo.needFlag, demo.doneFlag))
            return unlessUnloadable(unseenAt({demo.event, demo.x, demo.y, Direction::DOWN}));
    }
    return std::nullopt;
}

void leaveOutUnloadable(const std::string& event) {
    single<UnloadableScenes>().events.insert(event);
}

HomeRoomData createHomeRoomData() {
    // The phases are tested in story order, and the first unfinished one is taken. With neither
    // talk done the result is phase 1, and with just the first done it is phase 2.
    if (!Progress::isOn(FlagId::DONE_FIRST_RUZAVU_TALK)) return {.openingPhase = 1};
    if (!Progress::isOn(FlagId::DONE_SECOND_RUZAVU_TALK)) return {.openingPhase = 2};
    if (TutorialHelper::needWindBallTalk()) return {.openingPhase = 3};
    if (TutorialHelper::isNowTreasureBoxTutorial() && !TutorialStatus::current().treasureBox)
        return {.openingPhase = 4};
    return {};
}

MapSceneData createTownMapData(const Spot& spot) {
    // The spot must have a town; value() throws on an empty optional.
    const Town& town = spot.town.value();
    if (spot.isRude())
        return MapSceneData::at({fmt::format("town4_rude_lv{}.event", shownLevelOfRude()), 31, 43, Direction::UP});
    // Once its spot is cleared, this town is entered at 1, 31 facing right instead of at its own
    // starting point.
    if (town.event == "town6_ragadan.event" && Progress::isOn(FlagId::CLEAR_SPOT_RAGADAN))
        return MapSceneData::at({town.event, 1, 31, Direction::RIGHT});
    return MapSceneData::at(town.createData());
}

MapSceneData createStageMapData(const Stage& stage) {
    const auto suspended = $userData().getSuspendedStageData(stage.id);
    // A saved floor is kept within the stage: index 7 in a stage of 5 floors becomes 4. Without a
    // suspended run it is 0. The stage needs at least one floor, or the bounds of the clamp would
    // cross.
    const int floorIndex = suspended ? std::clamp(suspended->floorIndex, 0, stage.totalFloor() - 1) : 0;
    if (stage.id == SUZAKU_CASTLE_STAGE_ID && floorIndex == 0) {
        const bool isFirstVisit = !Progress::isOn(FlagId::DONE_REMOVE_PIRUKE_AT_SUZAKU);
        // The replacement stays on the stage object, so both cases set it, and a later visit
        // undoes the first-visit map. It must come before getMapInitialData reads the floor below.
        stage.replaceFloorEvent(0, isFirstVisit ? "stage5_11_1f_first.event" : "stage5_11_1f.event");
    }
    return MapSceneData::at(*stage.getMapInitialData(floorIndex));
}

}  // namespace game::StoryRoutes
