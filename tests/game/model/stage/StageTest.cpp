/*
 * Covers a stage from its master data to the state of a run through it: floors, missions, rewards,
 * and the sub-stages that open as others are cleared. Most tests change the player's record or the
 * StageState named run and then ask the rules for their verdict. A run keeps one current map and
 * archives the maps it has left, and missions judge both. Sub-stage tests depend on which stages
 * the record holds as cleared, so clearStages has to come before the questions.
 */
#include "game/model/event/MapEvent.h"
#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/reward/RewardKinds.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/stage/SubStageType.h"
#include "game/model/stage/SubStageUnlockChecker.h"
#include "game/model/stage/SubStageUtil.h"
#include "support/rules/RulesTest.h"

namespace game {

namespace {

using testing::ElementsAre;

// Supplies one stage for each of four sub-stage tags, differing in aim level and requirement. No
// test clears stage 99, so stage 240 stays shut throughout.
class StageTest : public RulesTest {
protected:
    StageTest()
        : RulesTest(R"({"Stage": [
        {"id": 220, "event": "e", "tag": "monster_hunt", "aimLevel": 9},
        {"id": 230, "event": "e", "tag": "ice_cave"},
        {"id": 240, "event": "e", "tag": "wind_valley", "needClearStageIds": 99},
        {"id": 250, "event": "e", "tag": "fairy_forest", "aimLevel": 50}]})") {}

    // Makes a map on which battlesLeft fights remain. Zero means that everybody there is beaten.
    static MapEventPtr mapWithBattlesLeft(std::string file, int battlesLeft) {
        const auto map = std::make_shared<MapEvent>();
        map->fileName = std::move(file);
        map->battleCount = battlesLeft;
        return map;
    }

    // Has to be declared before run, whose initialiser takes the address of this stage.
    const Stage& stage = *$master().getStageById(3);
    StageState run{&stage};
};

TEST_F(StageTest, IsReadWithItsFloorsAndMissions) {
    EXPECT_THAT(stage.needClearStageIds, ElementsAre(1, 2));
    ASSERT_EQ(stage.totalFloor(), 2);
    EXPECT_EQ(std::pair(stage.getMapInitialData(1)->y, stage.getMapInitialData(1)->direction),
              std::pair(49, Direction::UP));
    // A floor without initial data gives null, so callers must check before using it. Floors count
    // from 1 here, but getFloorIndexByEvent counts from 0 and answers -1 for an event it does not
    // know.
    EXPECT_EQ(stage.getMapInitialData(2), nullptr);
    EXPECT_EQ(stage.getFloorIndexByEvent("stage1_3_b2f.event"), 1);
    EXPECT_EQ(stage.getFloorIndexByEvent("stage4_12_demo1.event"), 0);
    EXPECT_EQ(stage.getFloorIndexByEvent("other.event"), -1);
    ASSERT_EQ(stage.missions.size(), 2);
    EXPECT_EQ(stage.missions[1].uniqueId(), 32);
}

TEST_F(StageTest, RewardsAreReadFromTheirNotation) {
    // An @ joins an item id and a count, and a count of one is not shown. The suffixes C and M
    // mean crystals and money, and a plus sign gives a job rank its extra levels. In "1@2C" the @
    // decides, so it is an item and not crystals. Empty text is a reward of zero crystals, and an
    // unknown item still parses but shows question marks.
    const std::pair<const char*, const char*> shown[] = {
        {"1@1", "薬草"},
        {"5@2", "命の玉 2個"},
        {"1@2C", "薬草"},
        {"20C", "20クリスタル"},
        {"", "0クリスタル"},
        {"1000M", "1000G"},
        {"2+5", "通常ジョブの占い結果のレベル+5"},
        {"99@1", "？？？？？"},
    };
    for (const auto& [notation, text] : shown) EXPECT_EQ(Reward::parse(notation)->displayText(), text);
    // Malformed notation gives null instead of a reward: a bare number, a plus without a rank, a
    // doubled suffix or a doubled closing bracket.
    for (const char* nothing : {"7", "+5", "1CC", "「a」」"}) EXPECT_EQ(Reward::parse(nothing), nullptr) << nothing;
    // Inside the brackets an @ belongs to the name. The cast to a reference throws if the notation
    // was taken for an item instead.
    EXPECT_EQ(dynamic_cast<const RewardMember&>(*Reward::parse("「a@b」")).name, "a@b");
}

TEST_F(StageTest, RewardsChangeTheRecord) {
    std::string cause;
    record().sigGetCrystal.add(&owner, [&](const HistoryGetCrystal& got) { cause = got.cause; });
    // Each reward changes its own part of the record: "3E" sets evolution flag 3, and "2+5" adds 5
    // to the entry of rank 2.
    for (const char* notation : {"5@2", "20C", "1000M", "3E", "2+5"}) Reward::parse(notation)->apply(record());
    EXPECT_EQ(std::tuple(record().getItemNum(5), record().crystal(), record().money(), record().addLevelEachRank[2]),
              std::tuple(2, 20, 1000, 5));
    EXPECT_TRUE(record().evolutionAvailableFlag.get(3));
    // The crystal history names a mission reward as the cause even though no mission was completed
    // here.
    EXPECT_EQ(cause, "ミッション報酬");
}

TEST_F(StageTest, MissionsAreWordedAndJudged) {
    record().addPartyMember(addTestMember(JobHolder::SENSHI));
    record().addPartyMember(addTestMember(JobHolder::SLIME));
    // Two of enemy 1 are beaten. Together with two members, 4 turns, 1 damage and a heal, this is
    // the state that all the cases below are judged against.
    run.addDefeatEnemyCount(1, 2);
    run.totalTurn = 4;
    run.totalDamage = 1;
    run.useHeal = true;

    using enum MissionType;
    // Limits include their own value: 4 turns pass a limit of 4, and 1 damage passes a limit of 1
    // but not of 0. Two beaten enemies satisfy a demand for 1 but not for 3. A demand for 0 has no
    // wording yet counts as met, while an unknown mission type is never met.
    const std::tuple<MissionType, int, int, const char*, bool> cases[] = {
        {DEFEAT_ENEMIES, 1, 1, "スライムを倒す", true},
        {DEFEAT_ENEMIES, 1, 3, "スライムを3匹 倒す", false},
        {DEFEAT_ENEMIES, 1, 0, "？？？？？", true},
        {JOB_RANK, 2, 0, "通常ジョブだけでクリア", false},
        {JOB_TYPE, 1, 0, "戦士を含むパーティーでクリア", true},
        {NUM_OF_MEMBERS, 1, 0, "メンバー1人でクリア", false},
        {NUM_OF_MEMBERS, 2, 0, "メンバー2人以内でクリア", true},
        {NUM_OF_TURNS, 4, 0, "4ターン以内でクリア", true},
        {WITHIN_SPECIFIED_DAMAGES, 0, 0, "ダメージをうけずにクリア", false},
        {WITHIN_SPECIFIED_DAMAGES, 1, 0, "1ダメージ以内でクリア", true},
        {NO_MAGIC, 0, 0, "魔法を使わずにクリア", true},
        {NO_HEAL, 0, 0, "回復を使わずにクリア", false},
        {MissionType{9}, 0, 0, "？？？？？", false},
    };
    for (const auto& [type, param1, param2, text, complete] : cases) {
        const Mission mission{.type = type, .param1 = param1, .param2 = param2};
        EXPECT_EQ(mission.createDisplayText(), text);
        EXPECT_EQ(mission.isComplete(run), complete) << text;
    }
}

TEST_F(StageTest, DefeatingEverybodyCountsEachFloorAsItWasLastLeft) {
    const Mission& everybody = stage.missions[0];
    run.mapEvent = mapWithBattlesLeft("stage1_3_b2f.event", 0);
    // The current map is empty, but the other floor has not been visited, and an unvisited floor
    // counts as not beaten.
    EXPECT_FALSE(everybody.isComplete(run));
    run.archiveMapEvent(*mapWithBattlesLeft("stage1_3.event", 1));
    EXPECT_FALSE(everybody.isComplete(run));
    // Archiving the same file again replaces its earlier count, so the 1 left before no longer
    // matters.
    run.archiveMapEvent(*mapWithBattlesLeft("stage1_3.event", 0));
    EXPECT_TRUE(everybody.isComplete(run));
    // The current map is read live, so a battle that comes back undoes the mission.
    run.mapEvent->battleCount = 1;
    EXPECT_FALSE(everybody.isComplete(run));
}

TEST_F(StageTest, LocalFlagsBelongToTheirFileAndTheWorldMapIsNotSaved) {
    // Without a current event there is no set of flags, and the pointer is null.
    EXPECT_EQ(run.lflags(), nullptr);
    run.changeCurrentEvent("a.event");
    run.lflags()->set(3);
    run.changeCurrentEvent("world.stage");
    // Entering a file switches its flag 0 on, which makes the byte 1. Flag 3 of a.event does not
    // show up here.
    EXPECT_EQ(run.lflags()->data(), Bytes{1});
    run.mapEvent = mapWithBattlesLeft("world.stage", 0);

    DataWriter writer;
    writer.writeItem(run);
    auto resumed = DataReader(writer.getByteArray()).read<StageState>();
    // The map was set before saving, so null shows that a world map is left out of the save.
    EXPECT_EQ(resumed.mapEvent, nullptr);
    resumed.changeCurrentEvent("a.event");
    // The flags of a.event outlived both the change of file and the save: 8 for flag 3 plus 1 for
    // flag 0.
    EXPECT_EQ(resumed.lflags()->data(), Bytes{9});
}

TEST_F(StageTest, NewSubStagesAreAnnouncedOnce) {
    std::vector<std::string> announced;
    SubStageUnlockChecker& checker = SubStageUnlockChecker::instance();
    checker.sigUnlockNewSubStage.add(&owner, [&](const Stage* opened, const SubStageType* type) {
        announced.push_back(fmt::format("{} {}", opened->id, type->name));
    });
    // Nothing is cleared yet, so there is nothing to announce.
    EXPECT_FALSE(checker.check());
    clearStages({1, 2});
    EXPECT_TRUE(checker.check());
    // The first check remembered what it announced, so the same stages do not signal again.
    EXPECT_FALSE(checker.check());
    EXPECT_THAT(announced, ElementsAre("200 火の洞くつ", "210 修業の道"));

    EXPECT_EQ(SubStageUtil::getBestClearStageId(), 2);
    EXPECT_EQ(SubStageUtil::getNotClearStageNum("fire_cave"), 1);
    EXPECT_FALSE(SubStageUtil::checkAllClear("wind_valley"));
    // Stages 200 and 210 are open and not cleared, yet neither is listed here once it has been
    // announced.
    EXPECT_THAT(SubStageUtil::unlockedAndNoClearStages(), testing::IsEmpty());
}

TEST_F(StageTest, SubStageTypesAreListedByWhatIsLeftToPlay) {
    // With nothing cleared, no type is offered at all.
    EXPECT_THAT(SubStageTypeHolder::getSortedAviableStageTypes(), testing::IsEmpty());
    clearStages({2, 8, 13, 42, 210, 230});
    std::vector<std::string> tags;
    for (const SubStageType* type : SubStageTypeHolder::getSortedAviableStageTypes()) tags.push_back(type->stageTag);
    // The forest with aim level 50 stands before the hunt with 9. The valley comes late because
    // its stage 240 is still locked, and the ice cave last because its stage 230 is already
    // cleared.
    EXPECT_THAT(tags,
                ElementsAre("training_load", "fairy_forest", "fire_cave", "monster_hunt", "wind_valley", "ice_cave"));
}

TEST_F(StageTest, AMonsterStageAlsoAdmitsTheOnion) {
    const Stage& monstersOnly = *$master().getStageById(201);
    EXPECT_TRUE(SubStageUtil::checkEnableMemberJob(*addTestMember(JobHolder::ONION), monstersOnly));
    // This refusal proves that the stage does restrict jobs, so the onion was let in by an
    // exception and not because everybody is.
    EXPECT_FALSE(SubStageUtil::checkEnableMemberJob(*addTestMember(JobHolder::SENSHI), monstersOnly));
}

}  // namespace

}  // namespace game
