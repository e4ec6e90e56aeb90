/*
 * Checks the companion's status window, its cheer confirmation and its experience counter against
 * values written straight into the record. The two windows are run through tasks whose futures
 * complete when the player leaves or answers; the counter is put on the top layer and told to
 * count by itself.
 */
#include "game/task/companion/PirukeWindowTasks.h"
#include "game/view/companion/ConfirmUsePirukeSkillWindoww.h"
#include "game/view/companion/PirukeExpComponent.h"
#include "support/screens/CreatureWindowTest.h"

namespace game {

using CompanionWindowTest = CreatureWindowTest;

TEST_F(CompanionWindowTest, TheStatusTellsWhatIsMissingToTheNextLevel) {
    record().setPirukeExp(45);
    for (const auto& [title, next] : {std::pair("自称精霊", "あと15"), std::pair("トップエリート精霊", "MAX")}) {
        const Future<> closed = make<ShowPirukeStatusWindowTask>()->start();
        advance(0.4);
        shot("companion-status");
        showsAll({title, next, "・HPを"});
        phone().tap("戻る");
        finish(closed);
        // Prepares the second pass, where the title has changed and MAX replaces the missing
        // points. In the first pass 45 of level 1's 60 points leave 15.
        record().setPirukeLevel(13);
    }
}

TEST_F(CompanionWindowTest, TheCheerNeedsAHundredPointsAndTheFirstAnswerCounts) {
    record().setPirukeLevel(12);
    for (const int points : {150, 100, 99}) {
        record().setPirukeSkillPoint(points);
        const auto isUsed = make<ConfirmUsePirukeSkillTask>()->start();
        advance(0.4);
        shot("companion-cheer");
        EXPECT_EQ(phone().shows("応援したい気持ちがたりません"), points < 100);
        tap(find<TextNaviButtonShort>());
        // The button has already answered, so this late back press must not turn a yes into a no.
        phone().back();
        EXPECT_EQ(finish(isUsed), points >= 100);
    }
}

TEST_F(CompanionWindowTest, AGainCountsThroughTheLevelsAndStopsAtTheTop) {
    record().setPirukeExp(20);
    const auto panel = $(make<PirukeExpComponent>()).pos(6, 44).addTo($o()->topLayer());
    // The record gets the new total before the panel is told of the gain; the panel still shows
    // the 20 it was made with. Counting on to 120 uses 60 for level 1 and leaves 60 of level 2's
    // 70.
    record().setPirukeExp(120);
    const Future<> counted = panel->addExp(100);
    advance(0.3);
    shot("companion-exp");
    // The count runs at about 100 points a second, so 0.3 seconds lead from 20 to nearly 50. The
    // pattern leaves room for a few frames of lag.
    EXPECT_THAT(panel->tfExp->text(), testing::MatchesRegex("(4.|50) / 60"));
    advance(0.3);
    EXPECT_THAT(panel->tfExp->text(), testing::MatchesRegex("(1.|20) / 70"));
    finish(counted, 0.5);
    EXPECT_EQ(panel->tfLevel->text() + ": " + panel->tfExp->text(), "2: 60 / 70");

    record().setPirukeExp(100'000);
    finish(panel->addExp(100'000), 0.2);
    EXPECT_EQ(panel->tfExp->text(), "MAX");
}

}  // namespace game
