/*
 * Covers what belongs to the last battle: the skill and the flags that it lends, which must be
 * gone once it is abandoned, and the log line of the special cheer. The first test taps through
 * the event to the command menu, while the second sets HP by hand and runs the cheer on the
 * controller.
 */
#include "game/service/LogService.h"
#include "support/screens/BattleScreenTest.h"

namespace game {
namespace {

using FinalBattleTest = BattleScreenTest;

TEST_F(FinalBattleTest, TheHeroDoesNotKeepWhatTheLastBattleLentWhenThatEndsEarly) {
    const Skill* funbari = $master().getSkillById(15016);
    openBattle({Enemy::ID_EVENT_MAOU});
    phone().tap("オートバトル");
    // Taps on through the event until the menu shows; the cap keeps the loop finite should the
    // menu never come.
    for (int taps = 0; !phone().shows("戦う") && taps < 3000; ++taps) phone().tap(Point{160, 20});
    ASSERT_TRUE(party[0]->hasSkill(funbari));
    EXPECT_TRUE(party[0]->isAlive());

    abandonBattle();
    EXPECT_FALSE(party[0]->hasSkill(funbari));
    EXPECT_FALSE(party[0]->isNearDeath());
    const BattleService& battle = $battle();
    EXPECT_FALSE(battle.maouEventBattle || battle.specialPirukeSkill);
    EXPECT_FALSE(battle.disablePirukeSkill || battle.disableEscape || battle.disableUseItem);
}

// The line gives the average of those that the heal reached; a member that the cheer brings back is not among them.
TEST_F(FinalBattleTest, TheCheerAveragesTheHealOverTheMembersThatItHealed) {
    struct Case {
        std::vector<bool> knockedOut;
        const char* line;
    };
    // (657 + 310 + 131) / 3 = 366: the line counts a member's whole maximum, although the members
    // start from 1 HP.
    const Case cases[] = {
        {{false, false, false}, "いち達のHPが366回復。"},  // 657, 310 and 131
        {{false, true, true}, "いちのHPが657回復。"},
        {{true, false, true}, "にいのHPが310回復。"},
    };
    const int maxima[] = {657, 310, 131};
    for (const auto& [knockedOut, line] : cases) {
        for (int slot = 0; slot < 3; ++slot) {
            party[slot]->nakedParameters.maxHp = maxima[slot];
            party[slot]->refreshParameters();
        }
        openBattle({1});
        for (int slot = 0; slot < 3; ++slot) {
            party[slot]->setHp(knockedOut[slot] ? 0 : 1);
            party[slot]->isCertainlyDead = knockedOut[slot];
        }
        $battle().specialPirukeSkill = true;
        finish(scene->controller->processPirukeSkill(), 30);
        const std::string log = $log().getText();
        // The log is cut at the last cheer, so that a line from an earlier case cannot satisfy the
        // check.
        const std::string cheered = log.substr(log.rfind("応援をはじめる。"));
        EXPECT_NE(cheered.find(line), std::string::npos) << cheered;
        // Those who were knocked out end at full HP too, although the average leaves them out.
        for (const MemberPtr& member : party) EXPECT_EQ(member->hp, member->parameter().maxHp);
        abandonBattle();
    }
}

}  // namespace
}  // namespace game
