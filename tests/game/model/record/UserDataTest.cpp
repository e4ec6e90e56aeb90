/*
 * Exercises the player's record: items and boxes, money, crystals and stamina, ranks, members and
 * supporters, treasures, the mini map and effects bound to time. The tests change the shared
 * record() and then look at its fields and at the signals it sent, which listen collects as lines
 * in one list. Time passes only when a test moves the runtime's clock, and stamina also needs a
 * frame to catch up. Member ids are given out from 1 upward, so expected ids follow from the order
 * of the additions.
 */
#include "game/model/DebugConfig.h"
#include "game/model/event/MapEvent.h"
#include "game/model/flag/FlagId.h"
#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/party/Tactics.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/tmx/TmxMap.h"
#include "support/rules/RulesTest.h"

namespace game {

namespace {

using testing::ElementsAre;

class UserDataTest : public RulesTest {
protected:
    /// Notes each dispatch as the name and the numbers sent.
    template <class... Args>
    void listen(Signal<Args...>& signal, std::string name) {
        signal.add(&owner, [this, name](Args... values) {
            std::string line = name;
            // An argument that is not a number or a bool leaves no trace, so a rank signal is
            // noted as its bare name. A bool appears as true or false.
            const auto append = [&]<class Value>(const Value& value) {
                if constexpr (std::is_arithmetic_v<Value>) line += fmt::format(" {}", value);
            };
            (append(values), ...);
            heard.push_back(line);
        });
    }

    // Shared by all signals listened to, so the lines also show the order in which different
    // signals were sent.
    std::vector<std::string> heard;
};

TEST_F(UserDataTest, AStackNeverFallsBelowZeroAndABallUnlocksItself) {
    listen(record().sigAddItem, "item");
    EXPECT_EQ(record().addItem(1, -1), nullptr);
    EXPECT_EQ(record().getItem(1), nullptr);
    const ItemPtr herbs = record().addItem(1, 3);
    // Taking 5 from 3 is refused as a whole: the stack keeps its 3 and no signal goes out. Taking
    // exactly 3 succeeds and returns the same stack, now at 0.
    EXPECT_EQ(record().addItem(1, -5), nullptr);
    EXPECT_EQ(record().addItem(1, -3), herbs);
    EXPECT_THAT(heard, ElementsAre("item 3", "item 0"));

    record().addItem(7, 1);
    record().addItem(6, 1);
    EXPECT_EQ(record().unlockCrystalBall, 2);
}

TEST_F(UserDataTest, CountsSlotsOfStacksAndBoxesButNotOfBlanks) {
    for (const auto& [itemId, count] :
         {std::pair{0, 5}, {1000, 5}, {2, 0}, {1, 3}, {20014, 1}, {23501, 1}, {5000, 3}}) {
        record().addItem(itemId, count);
    }
    record().memberWorkingTreasureBoxes.push_back(std::make_shared<TreasureBox>(5000));

    // The three herbs take 3 slots and the two books 1 each. The other four belong to the boxes,
    // including the one that members are working on, which is not among the items.
    EXPECT_EQ(record().hasItemNum(), 3 + 1 + 1 + 2 + 2);
    EXPECT_EQ(record().getAllItems().size(), 4);
    EXPECT_EQ(record().getItems<ItemInfoBook>().size(), 2);
    EXPECT_THAT(record().getSkillBookItemsWithoutIndividualiy(), ElementsAre(record().getItem(20014)));
    EXPECT_TRUE(record().gflags.get(FlagId::START_TREASURE_BOX_TUTORIAL));
    // A box cannot be taken away by a negative count; this throws, whereas a stack that is too
    // small just gives a null pointer.
    EXPECT_THROW(record().addItem(5000, -1), ArgumentError);
}

TEST_F(UserDataTest, ABoxBelongsToTheMainStageOfWhereItWasWon) {
    const auto stageOfBoxWonIn = [](int stageId) {
        record().currentStageState = std::make_shared<StageState>($master().getStageById(stageId));
        // Even a count of 0 adds a box, and the new one is at the end of the list.
        record().addItem(5000, 0);
        return record().treasureBoxItems.back()->stageId();
    };
    clearStages({1, 200});
    EXPECT_EQ(stageOfBoxWonIn(StageState::NO_STAGE_ID), 1);
    EXPECT_EQ(stageOfBoxWonIn(3), 3);
    // Stage 200 is not a main stage itself; with main stage 1 cleared, its box is assigned to
    // stage 2.
    EXPECT_EQ(stageOfBoxWonIn(200), 2);
    EXPECT_EQ(stageOfBoxWonIn(201), 3);  // aims higher than any main stage
}

TEST_F(UserDataTest, AShortageChangesNothingAndGoldDoesNotWrap) {
    listen(record().sigChangeCrystal, "crystal");
    listen(record().sigChangeStamina, "stamina");
    record().addFreeCrystal(10);
    EXPECT_FALSE(record().useCrystal(11));
    EXPECT_TRUE(record().useCrystal(10));
    EXPECT_THROW(record().useCrystal(0), ArgumentError);
    // The stamina is 20, so taking 21 is refused without a signal. Adding 5 to the full 20 is
    // accepted: the signal reports the unchanged 20 next to the 5 asked for.
    EXPECT_FALSE(record().addStamina(-21));
    EXPECT_TRUE(record().addStamina(5));
    EXPECT_THAT(heard, ElementsAre("crystal 10 10", "crystal 0 -10", "stamina 20 5"));

    record().setMoney(INT32_LARGEST - 1);
    // INT32_LARGEST - 1 + 5 would overflow, so the sum stops at the largest value.
    record().addMoney(5);
    EXPECT_EQ(record().money(), INT32_LARGEST);
}

TEST_F(UserDataTest, ARiseInRankRefillsTheStaminaAndStopsAtTheTop) {
    // Spending 5 first makes the refill visible: from 15 to the new maximum of 22 is a gain of 7,
    // while the maximum itself rises by 2.
    record().addStamina(-5);
    std::vector<RankupResult> rises;
    record().sigChangeRank.add(&owner, [&](const RankupResult& rise) { rises.push_back(rise); });
    listen(record().sigChangeExp, "exp");
    listen(record().sigChangeRank, "rank");
    listen(record().sigChangeMaxStamina, "max");
    listen(record().sigChangeStamina, "stamina");

    EXPECT_FALSE(record().addExp(239));
    // The first rank needs 240, so this one point completes it and the count starts again at 0.
    // Experience is reported first, then the rank, the maximum and the stamina.
    EXPECT_TRUE(record().addExp(1));
    EXPECT_THAT(heard, ElementsAre("exp 239 239 false", "exp 0 1 true", "rank", "max 22 2", "stamina 22 7"));

    // Enough for two ranks at once, which are reported as a single rise with addRank 2.
    record().addExp(255 + 270);
    record().addExp(1'000'000);
    // At the top rank of 44 further experience is dropped: it stays at 0 and no fourth rise is
    // reported.
    EXPECT_FALSE(record().addExp(5000));
    EXPECT_EQ(std::tuple(record().rank(), record().exp(), record().maxStamina()), std::tuple(44, 0, 100));
    ASSERT_EQ(rises.size(), 3);
    EXPECT_EQ(std::tuple(rises[1].addRank, rises[1].prevMaxLevel, rises[1].curMaxLevel), std::tuple(2, 7, 11));
    EXPECT_TRUE(!rises[0].bonusRandonName && rises[1].bonusRandonName && !rises[2].bonusRandonName);
}

TEST_F(UserDataTest, StaminaGathersNoTimeWhileFullAndAClockTurnedBackOnlyDelaysIt) {
    const auto staminaAfter = [this](double seconds) {
        runtime().clock().skip(seconds);
        frame();
        return record().stamina();
    };
    record().addUpdateStaminaActor();
    // The stamina is full during these 170 seconds, so they must not count. Otherwise the next 170
    // would make 340, enough for a point at 180 seconds each.
    staminaAfter(170);
    record().addStamina(-15);
    EXPECT_EQ(staminaAfter(170), 5);
    EXPECT_EQ(staminaAfter(-3600), 5);
    // Once the clock has made up the hour it was set back, 170 + 430 = 600 seconds have passed
    // since the stamina was spent: three points, with 60 seconds over.
    EXPECT_EQ(staminaAfter(3600 + 430), 8);
    EXPECT_EQ(staminaAfter(86400), 20);
}

TEST_F(UserDataTest, TheCompanionLevelsUpWithWhatIsLeftOver) {
    listen(record().sigAddPirukeExp, "exp");
    record().setPirukeExp(135);
    // The first two levels cost 130 together, which leaves 5 of the 135.
    EXPECT_EQ(std::pair(record().pirukeLevel(), record().pirukeExp()), std::pair(3, 5));
    record().setPirukeExp(5000);
    record().setPirukeExp(7);
    // At level 13 nothing is left over from the 5000, and the 7 given afterwards are not kept
    // either, though the signal is still sent.
    EXPECT_EQ(std::pair(record().pirukeLevel(), record().pirukeExp()), std::pair(13, 0));
    EXPECT_THAT(heard, ElementsAre("exp 135 true", "exp 5000 true", "exp 7 false"));
}

TEST_F(UserDataTest, NewMembersJoinThePartyOnlyDuringTheOpening) {
    const auto add = [](bool skipParty = false) {
        record().addMember(Member::create("a", JobHolder::SENSHI, 1), false, skipParty);
    };
    record().gflags.set(FlagId::UNLOCK_SURBAN);
    add(/*skipParty=*/true);
    add();
    add();
    add();
    record().gflags.set(FlagId::UNLOCK_CHLOE);
    record().gflags.set(FlagId::DONE_SECOND_RUZAVU_TALK);
    add();
    // Member 1 was told to skip the party. Member 4 gets no place although the last slot is still
    // 0, and member 5 comes after the later flags and stays out as well.
    EXPECT_THAT(record().partyMemberIds, ElementsAre(2, 3, 0));
    // The count of the job covers all five, whether or not they joined the party.
    EXPECT_EQ(record().getZukanItem(JobHolder::SENSHI).gotNum, 5);
}

TEST_F(UserDataTest, ARemovedMemberLeavesItsEquipmentAndAnEmptySlot) {
    const MemberPtr leaving = addTestMember(JobHolder::SENSHI);
    const MemberPtr staying = addTestMember(JobHolder::SOURYO);
    leaving->equipments.itemIds[0] = 1001;
    record().partyMemberIds = {0, 0, 1};
    record().addPartyMember(staying);
    // The new member takes the first free slot, member 1 moves up behind it, and the slot left
    // over is marked with -1.
    EXPECT_THAT(record().partyMemberIds, ElementsAre(2, 1, -1));

    record().removeMember(leaving);
    EXPECT_THAT(record().partyMembersIncludeNull(), ElementsAre(staying, nullptr, nullptr));
    EXPECT_THAT(record().getAllItems(), ElementsAre(record().getItem(1001)));
    // The id of the removed member is not handed out again.
    EXPECT_EQ(addTestMember(JobHolder::SENSHI)->memberId, 3);

    const MemberPtr evolved = Member::create("b", JobHolder::KNIGHT, 1);
    record().replaceMember(staying, evolved);
    EXPECT_THAT(record().partyMembers(), ElementsAre(evolved));
}

TEST_F(UserDataTest, SupportersTakeTurnsByTheirSlots) {
    const MemberPtr supporter = addTestMember(JobHolder::SENSHI);
    record().setSupporter(supporter, 4);
    record().nextSupporterIndex = 3;
    // An empty slot gives nobody, but it is passed over all the same, so the next call reaches
    // slot 4.
    EXPECT_EQ(record().getNextSupporter(), nullptr);
    EXPECT_EQ(record().getNextSupporter(), supporter);
    // Slot 4 is the last, and the index goes back to 0 after it.
    EXPECT_EQ(record().nextSupporterIndex, 0);
    EXPECT_EQ(record().getSupporterTactics(*supporter), Tactics::FULLPOWER);
    // A member who holds no supporter slot gets a default instead of an error.
    EXPECT_EQ(record().getSupporterTactics(*Member::create("guest", JobHolder::SENSHI, 1)), Tactics::COSPA);
}

TEST_F(UserDataTest, FoundTreasuresAreGivenOnce) {
    record().sigGetCrystal.add(
        &owner, [this](const HistoryGetCrystal& got) { heard.push_back(got.getTitle() + got.getDetail()); });
    const Treasure crystals{.id = 1, .treasureType = Treasure::TYPE_CRYSTAL, .crystal = 3};
    // Without a stage being played there is no list to take the treasure from, so nothing is
    // given.
    EXPECT_FALSE(record().addOpenedTreasure(crystals));

    const StageStatePtr run = record().currentStageState = std::make_shared<StageState>();
    run->treasures.add("a.event", {.id = 1, .item = "ID:1020014"});
    run->treasures.add("b.event", crystals);
    run->treasures.add("b.event", {.id = 2, .treasureType = Treasure::TYPE_MONEY, .money = 50});
    // A treasure counts as opened as soon as the run holds it, before its content reaches the
    // record.
    EXPECT_TRUE(record().isOpenedTreasure("a.event", 1));
    // Gives these crystals at once, with the reason that appears in the history. The calls below
    // must not pay them a second time, which the total of 3 and the single line in heard confirm.
    EXPECT_TRUE(record().addOpenedTreasure(crystals, "ゲームオーバー"));
    EXPECT_EQ(record().getItemNum(1'020'014), 0);

    record().addOpenedTreasures();
    record().addOpenedTreasures();
    record().currentStageState = nullptr;
    EXPECT_EQ(std::tuple(record().getItemNum(1'020'014), record().money(), record().crystal()), std::tuple(1, 50, 3));
    // The run is gone by now, so the record itself must remember the opened treasure.
    EXPECT_TRUE(record().isOpenedTreasure("b.event", 2));
    EXPECT_THAT(heard, ElementsAre("クリスタル入手(ゲームオーバー)3クリスタル"));
}

TEST_F(UserDataTest, SeeingARoomRevealsNeighboursWithoutAWayIn) {
    MapEvent map;
    for (const Room& room : {Room{.x = 1, .y = 1, .downRoute = {.exit = 4}}, Room{.x = 2, .y = 1}, Room{.x = 1, .y = 2},
                             Room{.x = 0, .y = 1, .mmInvisible2 = true}}) {
        map.rooms.push_back(std::make_shared<Room>(room));
    }
    TmxMap tiles;
    tiles.width = tiles.height = 27;
    map.init(tiles);

    record().setVisibleRoom(map, 1, 1);
    record().setVisibleRoom(map, 1, 1);
    // A room is stored as one number: 65537 is 1 * 65536 + 1, the room seen, and 65538 is one
    // neighbour. Seeing it twice adds nothing, and the room marked mmInvisible2 does not appear.
    EXPECT_THAT(record().getMiniMapStatus("").visibleRooms, ElementsAre(65537, 65538));

    // Nineteen further rooms leave the flag down, and the twentieth raises it.
    for (int row = 11; row < 30; ++row) record().setVisibleRoom(map, 0, row);
    EXPECT_FALSE(record().needFullSave);
    record().setVisibleRoom(map, 0, 30);
    EXPECT_TRUE(record().needFullSave);
}

TEST_F(UserDataTest, OnlyDevelopersHaveTheFifthBattleSpeed) {
    record().battleSpeed = 4;
    // The same stored speed of 4 gives 2.5 to a player and 4 to a developer, so the check for
    // development is made on each call.
    EXPECT_EQ(record().getBattleSpeedFactor(), 2.5);
    DebugConfig::current().development = true;
    EXPECT_EQ(record().getBattleSpeedFactor(), 4);
    record().addBattleSpeed();
    EXPECT_EQ(record().battleSpeed, 0);
}

TEST_F(UserDataTest, ALuckyEffectLastsAQuarterHourAndTheNextComesAfterNinetyMinutes) {
    LuckyEffects& lucky = record().luckyEffects;
    ASSERT_TRUE(lucky.luckyAvailable());
    // Each call grants an effect not yet running, and the fifth finds none left. The set is sorted
    // and free of duplicates, so five entries prove that nothing was repeated, whatever the order.
    const std::set granted{lucky.lucky(), lucky.lucky(), lucky.lucky(), lucky.lucky(), lucky.lucky()};
    EXPECT_THAT(granted, ElementsAre(LuckyEffects::NO_LUCKY, 0, 1, 2, 3));
    EXPECT_TRUE(record().isWorkingFastVelquin());

    runtime().clock().skip(15 * 60);
    EXPECT_FALSE(record().isWorkingFastVelquin());
    EXPECT_THAT(lucky.getAvailableEffectTexts(), testing::IsEmpty());
    // 900 + 4,499 seconds are one short of the 5,400 in ninety minutes, which are counted from the
    // grant and not from the end of the effect.
    runtime().clock().skip(75 * 60 - 1);
    EXPECT_FALSE(lucky.luckyAvailable());
    runtime().clock().skip(1);
    EXPECT_TRUE(lucky.luckyAvailable());
}

}  // namespace

}  // namespace game
