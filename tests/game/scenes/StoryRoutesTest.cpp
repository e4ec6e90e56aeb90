/*
 * Checks which demo, home room phase, town map or stage floor the story comes to next, given the
 * stages cleared and the flags set. The tests open no scene: they change the shared record, ask
 * StoryRoutes and compare the data it returns. Steps within a test mostly build on the flags set
 * before them, so their order is part of what is tested.
 */
#include "game/model/event/MapEvent.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/town/TownHelper.h"
#include "game/model/world/Spot.h"
#include "game/scenes/routing/StoryRoutes.h"
#include "support/rules/RulesTest.h"

namespace game {

using StoryRoutesTest = RulesTest;

TEST_F(StoryRoutesTest, OffersEachDueDemoUntilItsFlagIsSet) {
    EXPECT_FALSE(StoryRoutes::getNextMaouDemoEvent());
    EXPECT_FALSE(StoryRoutes::getDemoEvent());

    // These stages and the flag make all three demos due at once, so the sequence below comes from
    // StoryRoutes. A demo is offered until its own flag is set: 32, then 95, then 113.
    clearStages({6, 11, 42, 50});
    record().gflags.set(FlagId::CLEAR_SPOT_TADAN);
    for (const auto& [event, x, doneFlag] : {std::tuple{"demo_maou_castle01.event", 2, 32},
                                             {"new_demo_maou_castle02.event", 2, 95},
                                             {"new_demo_maou_castle03_3.event", 14, 113}}) {
        const MapSceneData demo = StoryRoutes::getNextMaouDemoEvent().value();
        EXPECT_EQ(demo.event, event);
        EXPECT_EQ(demo.x, x);
        EXPECT_EQ(demo.visible_ui, false);
        record().gflags.set(doneFlag);
    }
    EXPECT_FALSE(StoryRoutes::getNextMaouDemoEvent());

    EXPECT_EQ(StoryRoutes::getDemoEvent().value().event, "demo_after_5_2.event");
    record().gflags.set(FlagId::DONE_DEMO_YURUBE_WAKARE);
    EXPECT_EQ(StoryRoutes::getDemoEvent().value().event, "demo_yurube_meets_god.event");
}

TEST_F(StoryRoutesTest, GivesTheHomeRoomTheFirstPhaseThatIsDue) {
    clearStages({12});
    record().gflags.set(FlagId::START_TREASURE_BOX_TUTORIAL);
    int phase = 0;
    for (const int doneFlag : {21, 22, 190}) {
        // Counts up with the flags: phase 1 until 21 is set, 2 until 22, 3 until 190. Phase 4 then
        // lasts until the treasure box tutorial is done, after which there is no phase.
        EXPECT_EQ(StoryRoutes::createHomeRoomData().openingPhase, ++phase);
        record().gflags.set(doneFlag);
    }
    EXPECT_EQ(StoryRoutes::createHomeRoomData().openingPhase, 4);
    TutorialStatus::current().treasureBox = true;
    EXPECT_FALSE(StoryRoutes::createHomeRoomData().openingPhase);
}

TEST_F(StoryRoutesTest, DrawsTheTownOfRudeNoFurtherThanItsStory) {
    const Spot rude{.type = Spot::TYPE_TOWN, .town = Town{.event = "town4_rude_lv1.event"}};
    // Level 4 is drawn as 3 with neither flag and as 4 with both. Level 6 stays at 5 while the
    // ship is missing, and level 7 is drawn as 6.
    for (const auto& [level, hasRoute, hasShip, shown] : {std::tuple{1, false, false, 1},
                                                          {4, false, false, 3},
                                                          {4, true, true, 4},
                                                          {6, true, false, 5},
                                                          {7, false, true, 6}}) {
        TownHelper::townMember()->level = level;
        // Passing the row's value also clears the flag, so nothing is carried over from the row
        // before.
        record().gflags.set(FlagId::ENABLE_ROOT_4_5, hasRoute);
        record().gflags.set(FlagId::COMPLETE_MAKING_SHIP, hasShip);
        EXPECT_EQ(StoryRoutes::createTownMapData(rude).event, fmt::format("town4_rude_lv{}.event", shown));
    }
}

TEST_F(StoryRoutesTest, EntersTheFloorThatIsDue) {
    Stage castle({.event = "stage5_11_1f.event"});
    // The suspended stages are looked up by this id.
    castle.id = 51;
    castle.addFloorInitialData({.event = "stage5_11_2f.event"});

    EXPECT_EQ(StoryRoutes::createStageMapData(castle).event, "stage5_11_1f_first.event");
    EXPECT_EQ(castle.getFloorIndexByEvent("stage5_11_1f_first.event"), 0) << "a suspension has to find the floor";
    record().gflags.set(FlagId::DONE_REMOVE_PIRUKE_AT_SUZAKU);
    EXPECT_EQ(StoryRoutes::createStageMapData(castle).event, "stage5_11_1f.event");
    // Floor indexes start at 0, so 1 is the second floor.
    record().suspendedStages[51] = {.stageId = 51, .count = 1, .floorIndex = 1};
    EXPECT_EQ(StoryRoutes::createStageMapData(castle).event, "stage5_11_2f.event");
}

TEST_F(StoryRoutesTest, ResumesAFieldMapButNotTheWorldMap) {
    const auto map = std::make_shared<MapEvent>();
    record().currentStageState = std::make_shared<StageState>();
    record().currentStageState->mapEvent = map;
    map->fileName = "stage1_2.event";
    // Compares pointers: the very map of the record is resumed, not a copy.
    EXPECT_EQ(StoryRoutes::getMapInProgress(), map);
    map->fileName = "stage_select_test3.stage";
    EXPECT_FALSE(StoryRoutes::getMapInProgress());
}

}  // namespace game
