/*
 * Checks what carries over between turns and battles: the counters, a continue after the party's
 * fall, the MP lost by a fallen member and a tap on the continue window as it stops. Tests write
 * HP and MP straight onto the battlers, start automatic battle with a tap and sample values in
 * listeners on the battle's signals. The `sigStartTurn` listeners hold references to local
 * vectors, so they are removed before those go out of scope.
 */
#include "game/scenes/battle/result/ContinueWindow.h"
#include "support/screens/BattleScreenTest.h"

namespace game {
namespace {

using BattleTurnsTest = BattleScreenTest;

TEST_F(BattleTurnsTest, ABattleInheritsNoTurnsFromTheOneBefore) {
    openBattle({1});
    BattleService& battle = $battle();
    // Both counters start from a value other than zero, so the zeros below can only come from
    // `initializeBattle`.
    battle.turn = battle.lastUseItemTurn = 7;
    battle.initializeBattle(battle.memberParty, battle.enemyParty, false);
    EXPECT_EQ(battle.turn, 0);
    EXPECT_EQ(battle.lastUseItemTurn, 0);
}

TEST_F(BattleTurnsTest, TheTurnAfterAContinueIsPlayedThoughTheBackRowAdvancedAsThePartyFell) {
    record().gflags.set(FlagId::DONE_EXPLAIN_STRENGTHEN);
    record().addFreeCrystal(BattleService::CONTINUE_PRICE);
    openBattle({1}, {1});
    const EnemyPtr second = $battle().enemyParty->backEnemies.at(0);
    makeTough(*second);
    // The one who is left falls in the very action that strikes the front row down.
    party[1]->hp = party[2]->hp = 0;
    enemy(0)->hp = 1;
    // Fells party[0] once enemy 0 is down, but only before the first continue; without the check
    // of `continueCount` the revived member could be struck down again.
    $battle().sigAttack.add(scene.get(), [this](const MemberPtr&) {
        if (record().currentStageState->continueCount == 0 && enemy(0)->hp <= 0) party[0]->hp = 0;
    });
    phone().tap("オートバトル");
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("コンティニューしますか？"); }, 30));
    ASSERT_TRUE($battle().enemyParty->backEnemies.empty());
    phone().tap("100 でコンティニュー");
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("戦う"); }, 30));

    std::vector<int> hpAtTurnStart;
    $battle().sigStartTurn.add(scene.get(), [&] { hpAtTurnStart.push_back(second->hp); });
    phone().tap("オートバトル");
    ASSERT_TRUE(phone().waitUntil([&] { return hpAtTurnStart.size() >= 2; }, 30));
    // Two samples are needed: HP that drops between two turn starts proves that the turn in
    // between was really played.
    EXPECT_LT(hpAtTurnStart[1], hpAtTurnStart[0]);
    $battle().sigStartTurn.removeAll();
}

TEST_F(BattleTurnsTest, AMemberWhoFallsInAnAutoBattleLosesHalfItsMpAtItsFallAndNoMoreAfter) {
    constexpr int BOSS_OF_THE_FIRST_AREA = 6;
    openToughBattle({BOSS_OF_THE_FIRST_AREA});
    const MemberPtr& weakest = party[0];
    weakest->hp = 1;
    weakest->sp = 7;
    std::vector<int> mpAfterTheFall;
    $battle().sigStartTurn.add(scene.get(), [&] {
        if (weakest->isDead()) mpAfterTheFall.push_back(weakest->sp);
    });
    phone().tap("オートバトル");
    ASSERT_TRUE(phone().waitUntil([&] { return mpAfterTheFall.size() >= 3; }, 60));
    // 7 loses half and 4 remain. A loss repeated on later turns would show as a falling row of
    // numbers, such as 4, 2, 1.
    EXPECT_EQ(mpAfterTheFall, (std::vector<int>{4, 4, 4}));
    $battle().sigStartTurn.removeAll();
}

TEST_F(BattleTurnsTest, ATapMeantToGoOnThroughTheFallAnswersNoContinueAsItsWindowStops) {
    record().gflags.set(FlagId::DONE_EXPLAIN_STRENGTHEN);
    openBattle({1});
    makeTough(*enemy(0));
    party[0]->hp = 1;
    party[1]->hp = party[2]->hp = 0;
    phone().tap("オートバトル");
    // True from the frame in which the window reaches its resting place, so the tap that follows
    // the wait comes just as it stops.
    const auto hasStopped = [] {
        const ContinueWindow* window = find<ContinueWindow>();
        return window && window->y() == 95;
    };
    ASSERT_TRUE(phone().waitUntil(hasStopped, 30));
    const Point no = find<ContinueWindow>()->NoContinueButton_->globalBounds().center();
    phone().tap(no);
    phone().wait(1);
    ASSERT_TRUE(phone().shows("コンティニューしますか？"));

    // The same point one second later does answer, which shows that the first tap was ignored for
    // its timing and not for its place.
    phone().tap(no);
    EXPECT_TRUE(phone().waitUntil([] { return !phone().shows("コンティニューしますか？"); }, 5));
}

}  // namespace
}  // namespace game
