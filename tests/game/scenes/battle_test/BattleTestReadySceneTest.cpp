#include "game/scenes/Scenes.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/battle_test/BattleTest.h"
#include "platform/host/headless/ScreenText.h"
#include "support/screens/DamagedInstall.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

/// The runner's set-up screen, over an install whose tables may be damaged.
class BattleTestReadySceneTest : public GameScreenTest {
protected:
    BattleTestReadySceneTest() : GameScreenTest({.realMaster = true}) { BattleTest::isTesting() = true; }
    ~BattleTestReadySceneTest() override { BattleTest::isTesting() = false; }

    void arrive() {
        $o()->container()->replaceScene(Scenes::battleTestReady());
        phone().wait(1);
    }

    static bool isFighting() { return as<BattleScene>($o()->container()->currentScene()) != nullptr; }

    std::optional<DamagedInstall> install;
};

TEST_F(BattleTestReadySceneTest, ARunGoesOnWithoutAnOverrideTableThatCannotBeRead) {
    install.emplace("battle_test/EnemyInfo.csv", std::nullopt, /*isRelisted=*/true);
    arrive();
    ASSERT_FALSE(phone().shows("読み込めませんでした"));
    phone().tap("戦う");
    phone().wait(1);
    shot("battle-runner-without-overrides");
    EXPECT_TRUE(phone().shows("battle_test/EnemyInfo.csv"));
    phone().tap("OK");
    phone().wait(3);
    EXPECT_TRUE(isFighting());

    // Told once a run: the next start goes straight on.
    arrive();
    phone().tap("戦う");
    phone().wait(1);
    EXPECT_FALSE(phone().shows("読み込めませんでした"));
    phone().wait(2);
    EXPECT_TRUE(isFighting());
}

TEST_F(BattleTestReadySceneTest, ATableThatCannotBeReadIsToldOnceAndTheRunnerAnswers) {
    install.emplace("battle_test/MemberParty.csv", Bytes(32, 0), /*isRelisted=*/true);
    arrive();
    EXPECT_TRUE(phone().shows("battle_test/MemberParty.csv"));
    phone().tap("OK");
    phone().wait(1);
    EXPECT_TRUE(phone().shows("ゴブリン、略奪隊長"));

    // Without a party the run ends as it begins, and the screen comes again with both tables read anew.
    phone().tap("戦う");
    phone().wait(2);
    EXPECT_FALSE(phone().shows("読み込めませんでした"));
    EXPECT_TRUE(phone().shows("ゴブリン、略奪隊長"));
    EXPECT_FALSE(isFighting());

    // The party's own reload, pushed, answers with the table that still cannot be read.
    std::optional<ScreenText> reload;
    for (const ScreenText& text : ScreenText::all())
        if (text.text == "再読み込み" && (!reload || text.point.y < reload->point.y)) reload = text;
    ASSERT_TRUE(reload);
    phone().tap(*reload);
    phone().wait(1);
    EXPECT_TRUE(phone().shows("battle_test/MemberParty.csv を読み込めませんでした。"));
}

}  // namespace
}  // namespace game
