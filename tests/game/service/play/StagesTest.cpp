/*
 * Plays stages through the user data service, from start to win, loss or suspension, and compares
 * what the record holds afterwards. A stage run lives in the record's current stage state:
 * starting fills it, loot gathers there, and winning pays it out and empties it. Several cases
 * reset the user data and load it again, as a closed and reopened game would, to see what was
 * really saved. The rest cover treasure counts on the map and the lucky effects.
 */
#include "game/model/event/MapEvent.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/world/Spot.h"
#include "game/service/history/HistoryService.h"
#include "platform/core/Json.h"
#include "support/rules/RulesTest.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class StagePlayTest : public RulesTest {
protected:
    // The added stage pays 7 money with certainty, but a single time.
    StagePlayTest()
        : RulesTest(R"({"Stage": [{"id": 170, "event": "kid.event", "name": "迷子", "reward": "7M",
                                   "rewardGiveRate": 100, "rewardOnlyOneTIme": true}]})") {
        // The fighter takes the first party slot here; member initializers have run before this
        // body, so it already exists.
        record().setPartyMemberId(fighter->memberId, 0);
    }

    StageState& start(int stageId) {
        service.startStage($master().getStageById(stageId));
        return *record().currentStageState;
    }

    /// On its first floor, with 30 gold, 2 crystals and a herb.
    void startStage3WithLoot() {
        // The 30 gold are 20 in the run plus a treasure of 10 on the current map, so both sources
        // have to be paid out.
        StageState& run = start(3);
        run.mapEvent = std::make_shared<MapEvent>();
        run.mapEvent->fileName = "stage1_3.event";
        run.gold = 20;
        run.crystal = 2;
        run.items = {Item::create(1, 1)};
        run.treasures.add("stage1_3.event", {.id = 1, .treasureType = Treasure::TYPE_MONEY, .money = 10});
    }

    UserDataService& service = $userData();
    const MemberPtr fighter = addTestMember(JobHolder::SENSHI, 10);
};

TEST_F(StagePlayTest, RestrictionsLastExactlyAsLongAsTheStage) {
    // Starting a stage must undo both the empty hp and the mark of certain death.
    fighter->hp = 0;
    fighter->isCertainlyDead = true;
    start(2);
    EXPECT_TRUE(fighter->isAlive() && fighter->isMaxHp());
    EXPECT_EQ(fighter->parameter().speed, 1);
    service.loseStage();
    EXPECT_EQ(fighter->parameter(), fighter->nakedParameters);
    // The stage was lost a moment ago, so there is no run that could be won.
    EXPECT_THROW(service.winStage(), IllegalOperationError);

    service.startStage(nullptr);
    record().gflags.set(FlagId::START_SUB_STAGE_TUTORIAL);
    start(2);
    // Only the last of the three starts costs stamina: the first ran before the tutorial flag was
    // set, and the null stage is the town.
    EXPECT_EQ(record().stamina(), 17) << "a town and the tutorial are free";
}

TEST_F(StagePlayTest, AClearPaysTheLootTheRewardAndEachMissionOnce) {
    startStage3WithLoot();
    const StageClearResult first = service.winStage();
    EXPECT_THAT(first.clearedMissions, SizeIs(1));
    // Two of the crystals are loot and the other 20 come with the mission; a win after a
    // suspension clears no mission and leaves just the 2.
    EXPECT_EQ(std::tuple(record().money(), record().crystal(), record().getItemNum(1), record().getItemNum(5)),
              std::tuple(30, 22, 1, 1));
    EXPECT_EQ($history().historyQueue().at(0)["cause"], "1-3 深い森その2をクリアして入手した");

    start(3);
    const StageClearResult second = service.winStage();
    EXPECT_THAT(second.clearedMissions, IsEmpty());
    EXPECT_TRUE(second.gotReward && second.clearCount == 2 && !record().currentStageState);
}

TEST_F(StagePlayTest, ASuspensionPaysOnceEvenIfTheGameIsClosedRightAfterIt) {
    startStage3WithLoot();
    // A suspension costs ten crystals, so nine are one short, and the refused try must leave them
    // untouched for the next.
    record().addFreeCrystal(9);
    EXPECT_EQ(service.suspendStageByCrystal().status, "クリスタルが足りません");
    record().addFreeCrystal(1);
    const InterruptStageResult result = service.suspendStageByCrystal();
    // The result still lists the gold and items of the run, for display, although they are paid
    // only once.
    EXPECT_TRUE(result.isSuccess() && result.stageState->gold == 20 && result.stageState->hasTreasureOrDropItem());
    EXPECT_EQ(service.getSuspendedStageData(3)->floorIndex, 1);
    EXPECT_EQ($history().historyQueue().back()["useCrystal"], 10);

    // Nothing is saved by hand before the reset, so the suspension itself must have stored its
    // state.
    UserData::reset();
    service.load();
    EXPECT_THAT(service.winStage().clearedMissions, IsEmpty());
    // The ten crystals were spent, and the 2 left are the loot. A second payout would show 60
    // money here.
    EXPECT_EQ(std::tuple(record().money(), record().crystal(), record().getItemNum(1)), std::tuple(30, 2, 1));
    EXPECT_FALSE(service.hasSuspendedStage(3));
}

TEST_F(StagePlayTest, AWonRunShownAgainByTheClearsFollowUpIsNeverSaved) {
    startStage3WithLoot();
    const StageClearResult result = service.winStage();
    record().currentStageState = result.stageState;  // as while the follow-up's script runs, which saves
    service.save();
    // Saving leaves the won run in memory and merely keeps it out of the stored data.
    EXPECT_EQ(record().currentStageState, result.stageState) << "the follow-up still finds it";

    UserData::reset();
    service.load();
    EXPECT_FALSE(record().isPlayingStage()) << "a restart would win it again";
    EXPECT_EQ(std::tuple(record().money(), record().getClearStageCount(3)), std::tuple(30, 1));

    // The opposite case: a run that is not yet won has to survive the same save and reload.
    startStage3WithLoot();
    service.save();
    UserData::reset();
    service.load();
    EXPECT_TRUE(record().isPlayingStage()) << "a run in play resumes";
}

TEST_F(StagePlayTest, OnlyGivingUpForgetsASuspension) {
    for (const int count : {1, 2}) {
        startStage3WithLoot();
        EXPECT_EQ(service.suspendStageByAdMovie().interruptCount, count);
        // With false the loss keeps the suspension, so the count goes on to 2 in the next round.
        // The plain call below gives up and removes it.
        service.loseStage(false);
    }
    start(3);
    service.loseStage();
    EXPECT_FALSE(service.hasSuspendedStage(3));
}

TEST_F(StagePlayTest, TheEscortedChildGoesHomeAndItsRewardComesOnce) {
    const MemberPtr child = addTestMember(JobHolder::CHILD);
    child->learnSkill($master().getSkillById(16011));
    // An id of -1 marks an empty slot. The child stands in the third one, which must be emptied
    // when it goes home.
    record().partyMemberIds = {fighter->memberId, -1, child->memberId};
    // The second run starts without the child and must neither fail nor pay the reward of 7 again.
    for (int clear = 0; clear < 2; ++clear) {
        start(170);
        service.winStage();
    }
    EXPECT_EQ(record().partyMemberIds, (std::array{fighter->memberId, -1, -1}));
    EXPECT_EQ(record().memberNum(), 1);
    EXPECT_EQ(record().money(), 7);
}

TEST_F(StagePlayTest, ASpotCountsTheTreasuresOfItsFloorsAndOfRelatedFilesOnce) {
    // Each entry gives a type and a value: 0 an item, 1 money, 2 crystals. A negative key stands
    // for a global flag, counted from -1, so -141 is flag 140, the one set below.
    $master().parseEventIndex(Json::parse(R"([{
        "stage1_3.event": {"rel": ["cave.event"], "1": [0, "YAKUSOU"], "-141": [[1, 50], [0, "YAKUSOU"]]},
        "stage1_3_b2f.event": {"rel": ["cave.event"], "1": [1, 50]},
        "cave.event": {"rel": ["far.event"], "1": [2, 3]},
        "far.event": {"1": [1, 999]}}, {}])"));
    record().gflags.set(140);
    const Spot spot{.stageId = 3, .pirukeExpFlagIds = {140, 141}};

    std::vector<std::array<int, 4>> lines;
    for (const TreasureStatus& line : service.getTreasureBoxStatus(spot)) {
        lines.push_back({line.money, line.crystal, line.collected, line.total});
    }
    // Both floors name the cave, yet its 3 crystals count once. The 999 are missing because
    // relations are followed one step only. The two herbs share a line with one of two collected,
    // while collected and open money stay apart.
    EXPECT_EQ(lines, (decltype(lines){{50, 0, 1, 1}, {0, 3, 0, 1}, {50, 0, 0, 1}, {0, 0, 1, 2}}));
    EXPECT_EQ(service.getPirukeExpEventStatus(spot).completed, 1);
}

TEST_F(StagePlayTest, TheGrowingTownsMapWaitsForTheStory) {
    Json files;
    // Each level's map holds one treasure worth as much as its level, so the money found tells
    // which map was read.
    for (int level = 1; level <= 6; ++level) files[fmt::format("town4_rude_lv{}.event", level)]["1"] = {1, level};
    $master().parseEventIndex(Json::array({files, Json::object()}));
    const auto mapAt = [&](int townLevel) {
        record().townRude->level = townLevel;
        const Spot rude{.type = Spot::TYPE_TOWN, .town = Town{.event = "town4_rude_lv1.event"}};
        return service.getTreasureBoxStatus(rude).at(0).money;
    };
    // The town's level alone does not decide: until the story moves on, level 6 still shows map 3.
    // The first flag raises that cap to 5 and the second to 6.
    EXPECT_EQ(std::pair(mapAt(2), mapAt(6)), std::pair(2, 3));
    record().gflags.set(FlagId::START_GETTING_TAIBOKU);
    EXPECT_EQ(std::pair(mapAt(4), mapAt(6)), std::pair(4, 5));
    record().gflags.set(FlagId::COMPLETE_MAKING_SHIP);
    EXPECT_EQ(std::pair(mapAt(5), mapAt(6)), std::pair(5, 6));
}

TEST_F(StagePlayTest, LuckIsAnnouncedUntilEveryEffectRuns) {
    int announced = 0;
    service.sigLucky.add(&owner,
                         [&](int, Millis expiry) { announced += expiry == START_DATE + 15 * MILLIS_PER_MINUTE; });
    EXPECT_FALSE(service.luckyAvailable());
    clearStages({5});
    EXPECT_TRUE(service.luckyAvailable());
    for (int grant = 0; grant < LuckyEffects::COUNT; ++grant) service.lucky();
    // With all effects running there is nothing left to grant, and this call must not be
    // announced.
    EXPECT_EQ(service.lucky(), LuckyEffects::NO_LUCKY);
    EXPECT_EQ(announced, LuckyEffects::COUNT);
}

}  // namespace
}  // namespace game
