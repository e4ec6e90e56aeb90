#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/home/input/InputButtons.h"
#include "game/scenes/story/FallingScene.h"
#include "game/scenes/story/LastScene.h"
#include "game/scenes/story/OpeningPirukeTalkTask.h"
#include "support/screens/DamagedInstall.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

using StoryScenesTest = GameScreenTest;

TEST_F(StoryScenesTest, TheFallSpinsTheLeaderAndReportsItsEnd) {
    addMember("あ", JobHolder::SENSHI);
    const Completer<> landed;
    const Ref<FallingScene> scene = as<FallingScene>(finish($o()->container()->pushScene(Scenes::falling(landed))));
    finish(landed.future(), 1.6);
    EXPECT_EQ(scene->direction(), Direction::UP);

    const std::pair<double, int> facings[] = {{44, Direction::UP},    {45, Direction::RIGHT}, {135, Direction::DOWN},
                                              {314, Direction::LEFT}, {315, Direction::UP},   {405, Direction::RIGHT}};
    for (const auto [angle, facing] : facings) {
        scene->setAngle(angle);
        EXPECT_EQ(scene->direction(), facing) << angle;
    }
}

TEST_F(StoryScenesTest, TheCompanionSpeaksNinePagesAndLeavesNothingBehind) {
    const int before = $o()->topLayer()->numChildren();
    const Future<> act = make<OpeningPirukeTalkTask>($o()->topLayer())->start();
    for (int page = 1; page <= 9; ++page) {
        ASSERT_TRUE(phone().waitUntil([] { return find<TransparentTouchQuad>() != nullptr; }, 5)) << page;
        if (page == 6) shot("piruke-talk");
        phone().tap(Point{160, 300});
    }
    finish(act, 3);
    EXPECT_EQ($o()->topLayer()->numChildren(), before);
}

TEST_F(StoryScenesTest, TheCompanionsTalkGoesOnWithoutABundleThatLacksItsTimelinesAndSaysSo) {
    // Another bundle of the install in its place: it loads, but has none of the talk's timelines, so no page ends.
    const DamagedInstall install("effect/opening_piruke.zip", Files::read(Files::installed("effect/emotion.zip")));
    enter<Scene>();  // The notice waits for a screen after the boot's.
    const int before = $o()->topLayer()->numChildren();
    const Future<> act = make<OpeningPirukeTalkTask>($o()->topLayer())->start();
    // The player taps on, as at any page.
    for (int tap = 0; tap < 20 && !act.isCompleted(); ++tap) {
        phone().tap(Point{160, 300});
        phone().wait(0.5);
    }
    EXPECT_TRUE(act.isCompleted());
    EXPECT_TRUE(phone().waitUntil([] { return phone().shows("effect/opening_piruke.zip"); }, 2));
    EXPECT_THAT(std::exchange(defects, {}), testing::Each(testing::HasSubstr("opening_piruke.zip")));
    phone().tap("OK");
    phone().wait(1);
    EXPECT_EQ($o()->topLayer()->numChildren(), before);
}

TEST_F(StoryScenesTest, ATapMeantToGoOnThroughThePrologueIsNotTakenForTheNameButton) {
    finish($o()->container()->pushScene(Scenes::openingNameInput()));
    // A player taps the middle of the screen to go on, which is where the button comes to rest.
    const Point middle{160, 284};
    for (int tap = 0; tap < 100 && !phone().shows("あなたの名前は？"); ++tap) {
        phone().tap(middle);
        phone().wait(0.3);
    }
    const auto isLive = [] {
        const ButtonOk* ok = find<ButtonOk>();
        return ok && ok->touchable();
    };
    ASSERT_TRUE(phone().waitUntil(isLive, 5));
    ASSERT_TRUE(find<ButtonOk>()->globalBounds().contains(middle));
    // From the frame that it turns live, for as long as the player goes on tapping at the prologue's pace.
    expectOnlyARestedTapToShow(middle, 8, "名前が入力されていません");
}

TEST_F(StoryScenesTest, TheFallToLandGoesOnWithoutItsSkyAndSaysSo) {
    const DamagedInstall install("effect/goto_land.zip", std::nullopt);
    addMember("あ", JobHolder::SENSHI);
    enter<Scene>();  // The home room, whose opening ends in the fall.
    const Ref<Scene> fall = finish($o()->container()->replaceScene(Scenes::fallingToLand()));
    EXPECT_TRUE(as<FallingToLandScene>(fall.get()));
    EXPECT_TRUE(phone().waitUntil([] { return phone().shows("effect/goto_land.zip"); }, 1));
    EXPECT_THAT(std::exchange(defects, {}), testing::Each(testing::HasSubstr("goto_land.zip")));
}

TEST_F(StoryScenesTest, TheEndingRecordsTheClearWithoutAServerAndIgnoresTheBackKey) {
    record().gflags.set(FlagId::SHOWING_ENDING);
    const auto scene = enter<LastScene>();
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("通信に失敗しました。"); }, 16));
    EXPECT_TRUE(record().gflags.get(FlagId::DONE_GAMECLEAR));
    EXPECT_FALSE(record().gflags.get(FlagId::SHOWING_ENDING));
    EXPECT_EQ(record().getClearStageCount(136), 1);
    EXPECT_TRUE(find<ReturnTitleButton>()->isEnable());

    phone().back();
    phone().wait(1);
    EXPECT_TRUE(scene->isActive());
}

TEST_F(StoryScenesTest, TheEndingShowsAStoredRankAtOnce) {
    record().clearRank = 1234;
    enter<LastScene>();
    EXPECT_TRUE(phone().shows("あなたは1234番めに"));
    shot("ending");
}

}  // namespace
}  // namespace game
