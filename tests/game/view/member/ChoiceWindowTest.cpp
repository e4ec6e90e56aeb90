#include "game/task/member/ShowChoiceItemWindowTask.h"
#include "game/task/member/UnlockHeroAndKenjaTask.h"
#include "game/view/member/ChoiceItemWindow.h"
#include "game/view/member/HeroAndKenjaWindows.h"
#include "game/view/member/StatusDetailWindow.h"
#include "support/screens/CreatureWindowTest.h"

namespace game {

class ChoiceWindowTest : public CreatureWindowTest {
protected:
    ChoiceWindowTest() : CreatureWindowTest(SHORT_SCREEN) {}

    static void tick(int row) { tap(findAll<ChoiceItem>().at(row)->checkBox); }
};

TEST_F(ChoiceWindowTest, OkChecksTheCountAndAnswersInTheOrderOfTicking) {
    const MemberPtr member = addCreature();
    const ChoiceDatas datas{skill("HEAL"), GattaiSkillResult::createBaseSkillResult(LearnedSkill(skill("RUSH"), 3)),
                            member, LearnedSkill(skill("BORN_VERSATILE"), 2)};
    const auto answer = make<ShowChoiceItemWindowTask>(
                            nullptr, "魔法と技はあわせて3個しか覚えられません。\n残すものを3つ選んでください。", datas,
                            orvel::Range{2, 3}, true, member, ChoiceDatas{datas[3]})
                            ->start();
    advance(0.4);
    shot("choice");
    showsAll({"ばくれつラッシュ  LV3", "多芸多才＋1", "1 / 3"});
    phone().tap("OK");
    EXPECT_TRUE(phone().shows("2個以上、選択してください。"));
    for (const int row : {0, 1, 2}) tick(row);
    advance(3);
    phone().tap("OK");
    EXPECT_TRUE(phone().shows("選択できるのは3個までです。"));

    tap(findAll<DetailInfoSmallButton>().at(2));
    EXPECT_EQ(find<StatusDetailWindow>()->member, member);
    phone().back();
    advance(3);
    for (const int row : {0, 1, 0}) tick(row);
    phone().tap("OK");
    EXPECT_EQ(finish(answer), (ChoiceDatas{datas[3], datas[2], datas[0]}));
}

TEST_F(ChoiceWindowTest, GoingBackAnswersNothing) {
    const auto answer =
        make<ShowChoiceItemWindowTask>(nullptr, "選んでください。", ChoiceDatas{skill("HEAL")}, orvel::Range{1, 1})
            ->start();
    phone().tap("OK");
    EXPECT_TRUE(phone().shows("1個 選択してください。"));
    phone().back();
    EXPECT_FALSE(finish(answer));
}

TEST_F(ChoiceWindowTest, TheHeroUnlockTurnsItsShinesTakesOneOkForEachViewAndReleasesItsAtlas) {
    const Future<> done = make<UnlockHeroAndKenjaTask>($o()->topLayer())->start();
    advance(1.5);
    shot("unlock-hero");
    std::vector<Image*> shines;
    for (Image* image : findAll<Image>())
        if (image->texture() == Atlas_ruzavu_room::back_shine0000()) shines.push_back(image);
    ASSERT_EQ(shines.size(), 2);
    const double turned = shines[0]->rotation();
    advance(2);
    for (const Image* shine : shines)
        EXPECT_NEAR(shine->rotation(), turned + std::numbers::pi / 2, 0.02) << "a quarter turn in two seconds";
    advance(6);
    EXPECT_NEAR(shines[0]->rotation(), turned, 0.02) << "and round again";
    phone().tap("OK");
    advance(0.6);
    tap(find<ReturnButtonFix>());
    advance(1.5);
    shot("unlock-hero-list");
    ASSERT_TRUE(find<WinHeroAndKenjaEvolutionListWinView>());
    phone().back();
    finish(done);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
    EXPECT_FALSE(Atlas_ruzavu_room::assets());
}

}  // namespace game
