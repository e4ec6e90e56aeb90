/*
 * Drives the story switches of SituationUtil and TutorialHelper purely through shared state: the
 * tests put flags, cleared stages, a stage state or a town into the current UserData and then call
 * functions that take no arguments. What one step leaves in that record therefore also affects the
 * answers of the steps after it.
 */
#include "game/model/flag/SituationUtil.h"

#include "game/model/event/MapEvent.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using SituationUtilTest = FighterTest;

TEST_F(SituationUtilTest, SomeTownsCannotBeLeftInTheMiddleOfTheirStory) {
    // Asked before this test installs a stage state; the answer must then be a plain false.
    EXPECT_FALSE(SituationUtil::disableGiveupAtTitle());
    const std::tuple<const char*, std::vector<int>, bool> cases[] = {
        {"town4_rude_lv1.event", {}, true},
        {"town4_rude_lv1.event", {405, FlagId::EXIST_RANBOU}, false},
        {"town5_monstil.event", {}, true},
        {"town5_monstil.event", {FlagId::CLEAR_SPOT_MONSTIL}, false},
        {"town5_monstil.event", {FlagId::CLEAR_SPOT_MONSTIL, FlagId::EXIST_RANBOU}, true},
        {"town5_monstil_b1f.event", {}, false},
        {"town5_monstil_b1f.event", {FlagId::EXIST_RANBOU}, true},
        {"town1_meefa.event", {FlagId::EXIST_RANBOU}, false},
    };
    UserData& record = UserData::current();
    record.currentStageState = std::make_shared<StageState>();
    record.currentStageState->mapEvent = std::make_shared<MapEvent>();
    for (const auto& [file, flags, disabled] : cases) {
        record.currentStageState->mapEvent->fileName = file;
        // Flags are emptied for each row. Otherwise the EXIST_RANBOU of the fifth row would still
        // be set in the sixth, where town5_monstil_b1f.event expects false without it.
        record.gflags = {};
        for (const int flag : flags) record.gflags.set(flag);
        EXPECT_EQ(SituationUtil::disableGiveupAtTitle(), disabled) << file << testing::PrintToString(flags);
    }
}

TEST_F(SituationUtilTest, TheShipwrightOpensTheTownsHelpAndGrowth) {
    UserData& record = UserData::current();
    record.gflags.set(FlagId::DONE_GIVE_FUNADAIKU);
    record.currentStageState = std::make_shared<StageState>();
    EXPECT_FALSE(SituationUtil::enableRudeSupporter());

    Stage& stage = playStage();
    // The flag and a bare stage state were not enough above. With a stage in play, 22 and 33
    // answer true while their neighbours 21 and 34 stay false.
    for (const int id : {21, 22, 33, 34}) {
        stage.id = id;
        EXPECT_EQ(SituationUtil::enableRudeSupporter(), id == 22 || id == 33) << id;
    }
    // Both questions turn on the town's level: 4 counts as before the ship, 5 as after it, and 6
    // as neither.
    for (const int level : {4, 5, 6}) {
        record.townRude = Member::create("町", JobHolder::TOWN, level);
        EXPECT_EQ(SituationUtil::isBuildingTownBeforeShip(), level == 4);
        EXPECT_EQ(SituationUtil::isBuildingTownAfterShip(), level == 5);
    }
}

TEST_F(SituationUtilTest, OneTutorialLeadsToTheNext) {
    UserData& record = UserData::current();
    const auto due = [] {
        return std::pair(TutorialHelper::needWindBallTalk(), TutorialHelper::needWindBallTutorial());
    };
    EXPECT_EQ(due(), std::pair(false, false));
    // From here the steps build on each other: stage 12 makes the talk due, the finished talk
    // makes the tutorial due instead, and the finished tutorial leaves nothing due.
    record.addClearStageCount(12);
    EXPECT_EQ(due(), std::pair(true, false));
    record.gflags.set(FlagId::DONE_RUZAVU_TALK_BALL1);
    EXPECT_EQ(due(), std::pair(false, true));
    record.gflags.set(FlagId::DONE_TUTORIAL_BALL1);
    EXPECT_EQ(due(), std::pair(false, false));
}

}  // namespace
}  // namespace game
