#include "support/screens/BattleScreenTest.h"

namespace game {
namespace {

using FinalBattleTest = BattleScreenTest;

TEST_F(FinalBattleTest, TheHeroDoesNotKeepWhatTheLastBattleLentWhenThatEndsEarly) {
    const Skill* funbari = $master().getSkillById(15016);
    openBattle({Enemy::ID_EVENT_MAOU});
    phone().tap("オートバトル");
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

}  // namespace
}  // namespace game
