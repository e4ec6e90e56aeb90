/*
 * Covers the window in which a player ticks skills or members to keep, and the sequence that
 * announces the hero unlock. The choice tests start the task, work the window by taps and compare
 * the future's answer, which holds the ticked entries or nothing after going back. The unlock
 * tests let time pass between taps, because its views move into place and must not be closed by
 * taps made too early.
 */
#include "game/task/member/ShowChoiceItemWindowTask.h"
#include "game/task/member/UnlockHeroAndKenjaTask.h"
#include "game/ui/NameImageHolder.h"
#include "game/view/member/ChoiceItemWindow.h"
#include "game/view/member/HeroAndKenjaWindows.h"
#include "game/view/member/StatusDetailWindow.h"
#include "support/screens/CreatureWindowTest.h"

namespace game {

class ChoiceWindowTest : public CreatureWindowTest {
protected:
    ChoiceWindowTest() : CreatureWindowTest(SHORT_SCREEN) {}

    // Rows are looked up anew on each call and counted from 0 in the order shown. Ticking a ticked
    // row clears it again.
    static void tick(int row) { tap(findAll<ChoiceItem>().at(row)->checkBox); }
};

TEST_F(ChoiceWindowTest, OkChecksTheCountAndAnswersInTheOrderOfTicking) {
    // One entry of each kind a choice can hold: a plain skill, a skill with level 3 from a
    // combination, a member, and an individuality whose level 2 is written as ＋1.
    const MemberPtr member = addCreature();
    const ChoiceDatas datas{skill("HEAL"), GattaiSkillResult::createBaseSkillResult(LearnedSkill(skill("RUSH"), 3)),
                            member, LearnedSkill(skill("BORN_VERSATILE"), 2)};
    // The last argument ticks datas[3] in advance, which is why the count stands at 1 / 3 before
    // anything is tapped. The range sets the lowest and highest number that OK accepts.
    const auto answer = make<ShowChoiceItemWindowTask>(
                            nullptr, "魔法と技はあわせて3個しか覚えられません。\n残すものを3つ選んでください。", datas,
                            orvel::Range{2, 3}, true, member, ChoiceDatas{datas[3]})
                            ->start();
    advance(0.4);
    shot("choice");
    showsAll({"ばくれつラッシュ  LV3", "多芸多才＋1", "1 / 3"});
    phone().tap("OK");
    EXPECT_TRUE(phone().shows("2個以上、選択してください。"));
    // With datas[3] already ticked these make four, one more than the range allows. The ticks
    // themselves are accepted; only OK complains.
    for (const int row : {0, 1, 2}) tick(row);
    advance(3);
    phone().tap("OK");
    EXPECT_TRUE(phone().shows("選択できるのは3個までです。"));

    // The third row holds the member, so its detail button opens that member's status.
    tap(findAll<DetailInfoSmallButton>().at(2));
    EXPECT_EQ(find<StatusDetailWindow>()->member, member);
    phone().back();
    advance(3);
    // The ticks so far are 3, 0, 1, 2. Clearing 0 and 1 leaves 3, 2, and ticking 0 again puts it
    // at the end: 3, 2, 0. An answer sorted by row would fail here.
    for (const int row : {0, 1, 0}) tick(row);
    phone().tap("OK");
    EXPECT_EQ(finish(answer), (ChoiceDatas{datas[3], datas[2], datas[0]}));
}

TEST_F(ChoiceWindowTest, TheMembersDrawnNameHeadsTheMessage) {
    const MemberPtr member = addCreature();
    NameImageHolder::createForParty();
    make<ShowChoiceItemWindowTask>(nullptr, "選んでください。", ChoiceDatas{skill("HEAL")}, orvel::Range{1, 1}, true,
                                   member)
        ->start();
    advance(0.4);
    shot("choice-member");
    const ChoiceItemWindow* window = find<ChoiceItemWindow>();
    ASSERT_TRUE(window);
    const Image* name = nullptr;
    // The name picture has no accessor, so it is told from the window's other images by its scale
    // of 0.75.
    for (int index = 0; index < window->numChildren(); ++index)
        if (const auto* image = as<Image>(window->getChildAt(index)); image && image->scaleX() == 0.75) name = image;
    ASSERT_TRUE(name) << "the picture of the name, at three quarters";
    EXPECT_EQ(name->scaleY(), 0.75);
    // The middle of the picture must lie on the middle of the window, whatever the width of the
    // name.
    EXPECT_DOUBLE_EQ(name->x() + name->width() / 2, window->width() / 2);
    EXPECT_EQ(name->y(), window->tfMessage->y() - 12);
    EXPECT_FALSE(phone().shows(member->displayName)) << "and no text of it";
}

TEST_F(ChoiceWindowTest, GoingBackAnswersNothing) {
    const auto answer =
        make<ShowChoiceItemWindowTask>(nullptr, "選んでください。", ChoiceDatas{skill("HEAL")}, orvel::Range{1, 1})
            ->start();
    phone().tap("OK");
    // With equal ends of the range the message names one exact number and drops the "or more"
    // wording.
    EXPECT_TRUE(phone().shows("1個 選択してください。"));
    phone().back();
    // Going back yields an empty optional, which differs from an empty list of choices.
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
    for (const Image* shine : shines)
        EXPECT_EQ((std::array{shine->scaleX(), shine->scaleY()}), (std::array{0.546875, 0.546875}))
            << "in the shine's own proportions";
    EXPECT_THAT((std::array{shines[0]->position(), shines[1]->position()}),
                testing::UnorderedElementsAre(Point{80, 160}, Point{240, 160}));
    // The starting angle is whatever 1.5 seconds of turning have made it, so later angles are
    // compared with it and not with zero.
    const double turned = shines[0]->rotation();
    advance(2);
    for (const Image* shine : shines)
        EXPECT_NEAR(shine->rotation(), turned + std::numbers::pi / 2, 0.02) << "a quarter turn in two seconds";
    advance(6);
    // Two and six seconds make one full turn of eight. The angle has to read as it did at first,
    // not larger by two pi, so rotation is expected to wrap.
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
    // The atlas may be held only while the task runs; once the future has completed, its assets
    // must be gone.
    EXPECT_FALSE(Atlas_ruzavu_room::assets());
}

TEST_F(ChoiceWindowTest, TapsMeantToGoOnCloseNeitherViewOfTheHeroUnlockAsItComes) {
    const Future<> done = make<UnlockHeroAndKenjaTask>($o()->topLayer())->start();
    // Makes a condition for waitUntil, which polls before the button exists, hence the null check.
    // The button counts as ready only when it has reached its resting y and is enabled.
    const auto okAt = [](double y) {
        return [y] {
            const ReturnButtonFix* ok = find<ReturnButtonFix>();
            return ok && ok->y() == y && ok->isEnable();
        };
    };
    // Reads the centre of the button once and taps that point of the screen, as a finger would,
    // even if the button has since moved or gone. The point is returned for the tap that should
    // count.
    const auto tapsThrough = [] {
        // In the frame that it is ready, and once more as a player taps on.
        const Point ok = find<ReturnButtonFix>()->globalBounds().center();
        phone().tap(ok);
        phone().wait(0.2);
        phone().tap(ok);
        phone().wait(1);
        return ok;
    };
    ASSERT_TRUE(phone().waitUntil(okAt(350), 5));
    Point ok = tapsThrough();
    EXPECT_TRUE(phone().shows("進化転職できるようになりました。"));
    // This tap comes 1.2 seconds after the first one. The two earlier taps had to leave the view
    // open, and this one has to close it.
    phone().tap(ok);

    const auto listIsIn = [] {
        const auto* list = find<WinHeroAndKenjaEvolutionListWinView>();
        return list && list->y() == 100;
    };
    ASSERT_TRUE(phone().waitUntil(listIsIn, 5));
    ok = tapsThrough();
    EXPECT_TRUE(phone().shows("【勇者に進化転職できるジョブ】"));
    phone().tap(ok);
    finish(done);
}

}  // namespace game
