/*
 * Plays the steps between a stage's floors and at its end on a simulated phone: intermission,
 * suspension, state window and the choice after a wipe. The fixture sets a run going on the lower
 * of two floors and puts finds straight into its state. The tests then open a step, tap and let
 * time pass, and check the windows shown or compare the run's finds with what the player's record
 * has gained. Some follow a window frame by frame to pin where its slide begins and ends.
 */
#include "game/model/DebugConfig.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/map/MapEndings.h"
#include "game/task/stage/GameOverSteps.h"
#include "game/task/stage/Intermission.h"
#include "game/task/stage/StageStateStep.h"
#include "game/view/item/PickItemWindows.h"
#include "game/view/stage/IntermissionStageWindow.h"
#include "game/view/stage/StageClearWindow.h"
#include "support/screens/MotionTrack.h"
#include "support/screens/ScriptTest.h"

namespace game {
namespace {

constexpr int LIFE_BALL = 5;

/// On the first of two floors, with a few things found.
class StageSteps : public ScriptTest {
protected:
    // The stage must be started before its state can be filled, because currentStageState belongs
    // to the running stage. The finds go into that state and not into the record, so a test can
    // tell whether a step hands them over.
    StageSteps() : ScriptTest(SHORT_SCREEN) {
        DebugConfig::current().skipAdMovie = true;
        maps.install(*upstairs);
        tower.id = 2;
        tower.name = "ためしの塔";
        tower.addFloorInitialData({.event = upstairs->fileName, .x = 4, .y = 4});
        $userData().startStage(&tower);
        play();
        StageState& run = *record().currentStageState;
        run.gold = 345;
        run.items = {Item::create(LIFE_BALL, 3)};
        run.treasures.add(sketched->fileName, {.id = 1, .treasureType = Treasure::TYPE_CRYSTAL, .crystal = 7});
    }

    MapEventPtr upstairs = maps.draw("upstairs", SketchedMaps::openGround(1));
    Stage tower{{.event = sketched->fileName}};
};

TEST_F(StageSteps, SuspendingCostsTenCrystalsAndKeepsTheFindsOnce) {
    // One crystal short of the price, so the first tap is refused and must cost nothing.
    record().addFreeCrystal(9);
    showIntermission(&scene(), Direction::UP);
    phone().tap("10 で地上へ戻る");
    EXPECT_TRUE(phone().shows("クリスタルが足りません"));
    phone().wait(3);
    shot("intermission");
    record().addFreeCrystal(1);
    phone().tap("10 で地上へ戻る");
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("ためしの塔を途中で中断"); }, 3));
    phone().wait(1);
    EXPECT_TRUE(phone().shows("345"));
    shot("interrupted");
    phone().tap("OK");
    phone().wait(3);

    EXPECT_TRUE(scene().isWorldMap());
    // Ten crystals are spent and the treasure's 7 come in: 9 + 1 - 10 + 7 = 7. A second handover
    // would show here, as in the gold and items below.
    EXPECT_EQ(record().crystal(), 7);
    EXPECT_EQ(record().money(), 345);
    EXPECT_EQ(record().getItemNum(LIFE_BALL), 3);
    EXPECT_EQ(record().suspendedStages.at(tower.id).floorIndex, 1);
}

TEST_F(StageSteps, StageWindowsDropInFromTheSameHeight) {
    constexpr int SLIDE_FRAMES = 18;  // 0.3 s
    struct Case {
        const char* name;
        std::function<void()> start;
        double landing;
    };
    // Suspending comes last because its OK leads out to the world map, while the other cases need
    // the run still going.
    const Case cases[] = {
        {"state", [] { showStageState(record().currentStageState, &scene()); }, 14},
        {"found items", [] { showFoundItems(&scene()); }, 14},
        {"suspended",
         [] {
             record().addFreeCrystal(10);
             showIntermission(&scene(), Direction::UP);
             phone().tap("10 で地上へ戻る");
         },
         30},
    };
    for (const Case& each : cases) {
        each.start();
        // One sample more than the slide has frames: ys[0] is the start and ys[18] the landing, so
        // ys[17] must still fall short of it, or the slide ended too early.
        const std::vector<double> ys = trackY([] { return find<StageClearWindow>(); }, SLIDE_FRAMES + 1);
        ASSERT_EQ(ys.size(), SLIDE_FRAMES + 1) << each.name;
        EXPECT_DOUBLE_EQ(ys.front(), -370) << each.name;
        EXPECT_LT(ys[SLIDE_FRAMES - 1], each.landing) << each.name;
        EXPECT_DOUBLE_EQ(ys.back(), each.landing) << each.name;
        if (phone().shows("OK")) phone().tap("OK");
        phone().wait(1);
    }
}

TEST_F(StageSteps, TheFirstStageSaysThatItCannotBeGivenUpBeforeItsFirstClear) {
    const std::pair<int, const char*> cases[] = {{1, "このステージは、まだあきらめられません"},
                                                 {2, "このステージをあきらめますか？"}};
    for (const auto& [stageId, answer] : cases) {
        // The run was started with a pointer to tower, so changing the id here is enough to change
        // the answer.
        tower.id = stageId;
        const Future<bool> given = showStageState(record().currentStageState, &scene());
        phone().wait(1);
        phone().tap("あきらめる");
        phone().wait(0.3);
        EXPECT_TRUE(phone().shows(answer)) << stageId;
        if (stageId == 1) shot("stage-state-first-stage");
        // Stage 2 asks a question, which has to be answered before the OK of the state window can
        // be tapped.
        if (phone().shows("いいえ")) phone().tap("いいえ");
        phone().wait(2);
        phone().tap("OK");
        EXPECT_FALSE(finish(given)) << stageId;
    }
}

TEST_F(StageSteps, TheIntermissionWindowStartsItsSlideAtTheLayoutsOwnHeight) {
    constexpr int SLIDE_FRAMES = 18;  // 0.3 s
    showIntermission(&scene(), Direction::UP);
    const std::vector<double> ys = trackY([] { return find<IntermissionStageWindow>(); }, SLIDE_FRAMES + 1);
    ASSERT_EQ(ys.size(), SLIDE_FRAMES + 1);
    EXPECT_DOUBLE_EQ(ys.front(), -320);
    EXPECT_DOUBLE_EQ(ys.back(), 60);
}

// The floor's end drops in under a finger that was walking the map: its choices, one of which spends crystals, take
// no tap until the window has stood still.
TEST_F(StageSteps, TapsMeantToWalkOnAreNotTakenForTheFloorsEndChoices) {
    record().addFreeCrystal(10);
    showIntermission(&scene(), Direction::UP);
    ASSERT_TRUE(phone().waitUntil([] { return find<IntermissionStageWindow>()->y() == 60; }, 3));
    const auto buttons = findAll<TextButton>();
    // The button is found by its place: the window rests at 60 and the button lies 171 below its
    // top, so its global y is about 231.
    const auto bySpending = std::ranges::find_if(
        buttons, [](const TextButton* button) { return std::abs(button->globalBounds().y - (60 + 171)) < 1; });
    ASSERT_NE(bySpending, buttons.end());
    expectOnlyARestedTapToShow((*bySpending)->globalBounds().center(), 2, "ためしの塔を途中で中断");
}

TEST_F(StageSteps, GoingOnCarriesTheFindsToTheNextFloor) {
    showIntermission(&scene(), Direction::UP);
    phone().wait(1);
    phone().tap(Point{40, 412});
    phone().wait(1);
    EXPECT_TRUE(phone().shows("2個"));
    EXPECT_FALSE(phone().shows("あきらめる"));
    phone().back();
    phone().tap("このまま次のフロアへ進む");
    phone().wait(3);
    EXPECT_EQ(scene().mapEvent->fileName, upstairs->fileName);
    EXPECT_EQ(record().currentStageState->gold, 345);
    // Moving up a floor pays nothing out: the 345 gold stays in the run's state and the player's
    // money is still 0, unlike after suspending.
    EXPECT_EQ(record().money(), 0);
}

TEST_F(StageSteps, AfterAWipeAVideoSavesExactlyOneFind) {
    const Future<bool> kept = pickItemWhenGameOver(&scene());
    phone().wait(1);
    shot("game-over");
    phone().tap("持ち帰る");
    const std::vector<double> ys = trackY([] { return find<PickItemWindow>(); }, 1);
    ASSERT_FALSE(ys.empty());
    EXPECT_DOUBLE_EQ(ys.front(), -400);
    phone().wait(0.5);
    phone().tap("命の玉");
    // Cancelling takes nothing and leaves the window open, so the same item can be picked again.
    phone().tap("キャンセル");
    phone().wait(1);
    phone().tap("命の玉");
    phone().tap("OK");
    EXPECT_TRUE(finish(kept));
    // One of the 3 items comes home; the treasure's 7 crystals are lost.
    EXPECT_EQ(record().getItemNum(LIFE_BALL), 1);
    EXPECT_EQ(record().crystal(), 0);
}

TEST_F(StageSteps, ATapMeantToGoOnThroughTheResultClosesItNotAsItsOKStops) {
    const Future<> closed = showStageInterruptResult({.stageState = record().currentStageState}, &scene());
    const auto hasStopped = [] {
        const ReturnButtonFix* ok = find<ReturnButtonFix>();
        return ok && ok->y() == 380;
    };
    ASSERT_TRUE(phone().waitUntil(hasStopped, 5));
    const ReturnButtonFix* ok = find<ReturnButtonFix>();
    // This tap falls on the moment the button comes to rest and must be ignored; the same tap a
    // second later closes the result.
    tap(ok);
    phone().wait(1);
    EXPECT_FALSE(closed.isCompleted());

    tap(ok);
    finish(closed);
}

}  // namespace
}  // namespace game
