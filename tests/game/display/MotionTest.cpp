/*
 * Checks everything that runs over time: scene fades, shaking, clips, the loading of animations
 * and loops of futures. Time moves only when a test calls advance() or frame(), so the state
 * between two steps can be checked exactly. Each part is also followed to its end or its failure,
 * where it has to give back what it took: the old scene, the place of the target or the actor on
 * the stage.
 */
#include "game/display/DravoniFadeTransition.h"
#include "game/display/Kit.h"
#include "game/display/Shaker.h"
#include "game/display/anim/AnimHelper.h"
#include "game/util/FutureUtil.h"
#include "platform/core/Log.h"
#include "platform/native/NativeDialogs.h"
#include "support/screens/FittedScreenTest.h"

namespace game {
namespace {

// Its load fails at once, which stands for a scene that breaks after the fade has already begun.
class UnloadableScene : public Scene {
public:
    Future<> load() override { return Futures::error(IoError("no map")); }
};

// Two sequences of ten frames, counted from 1 with both ends included. At 20 frames a second one
// loop takes one second.
AnimTimelinePtr twoSequences() {
    const auto timeline = std::make_shared<AnimTimeline>();
    timeline->totalFrames = 20;
    timeline->sequences = {{"A", 1, 10}, {"B", 11, 20}};
    return timeline;
}

}  // namespace

using MotionTest = FittedScreenTest;

TEST_F(MotionTest, TheFadeBuildsTheNextSceneUnderAFullCover) {
    const Ref<Scene> first = scene();
    const Completer<> work;
    // The callback is work to be done under the cover. The old scene must already be off the stage
    // when it starts, and the fade waits for its future.
    const auto pushed = scenes()->pushScene<Scene>(make<DravoniFadeTransition>(0.3, 5, 0.2, 0xFFFFFF, [&] {
        EXPECT_FALSE(first->isOnStage());
        return work.future();
    }));
    // Far longer than the 0.3 seconds of fading in, yet the cover stays as the only child because
    // the work is not done.
    advance(1);
    ASSERT_EQ(scenes()->numChildren(), 1);
    const DisplayObject* cover = scenes()->getChildAt(0);
    EXPECT_EQ(cover->globalBounds(), (Rectangle{0, 0, 320, 568}));
    EXPECT_EQ(cover->alpha(), 1);

    work.complete();
    // The new scene goes in below the cover, at 0, so it is not seen before the cover fades.
    EXPECT_EQ(scenes()->getChildAt(1), cover);
    advance(0.25);
    EXPECT_EQ(pushed.value(), scene());
    EXPECT_EQ(scenes()->numChildren(), 1);
}

TEST_F(MotionTest, AFailedFadePutsTheOldSceneBack) {
    const Ref<Scene> first = scene();
    // Shared by two failures, one in the loading of the new scene and one in the work under the
    // cover. Both must pass on the error, put the old scene back alone and accept touches again.
    const auto expectRecovery = [&](const Future<>& pushed) {
        advance(1);
        EXPECT_EQ(pushed.failure().message(), "no map");
        EXPECT_EQ(scene(), first);
        EXPECT_THAT(scenes()->children(), testing::ElementsAre(first.get()));
        EXPECT_TRUE(scenes()->touchable());
    };
    const LogCapture quiet;
    expectRecovery(scenes()->pushScene<UnloadableScene>(make<DravoniFadeTransition>(0.3, 0, 0.2)));
    expectRecovery(scenes()->pushScene<Scene>(
        make<DravoniFadeTransition>(0.3, 0, 0.2, 0, [] { return Futures::error(IoError("no map")); })));
}

TEST_F(MotionTest, AShakeStaysWithinItsStrengthAndRestoresTheTarget) {
    const auto target = $(make<Quad>(10, 10)).pos(100, 200).addTo(scene());
    const auto shaken = Shaker::shakeOnce(target, 0.5);
    // A second call for a target that is already shaking. The range checked below stays narrow in
    // spite of it.
    $o()->findActor<Shaker>()->shake(target, 100);

    std::set<double> places;
    // 29 frames stay just short of the half second, so every place checked is one from the middle
    // of the shake.
    for (int frames = 0; frames < 29; ++frames) {
        frame();
        EXPECT_TRUE((Rectangle{95, 195, 6, 6}.contains(target->position())));
        places.insert(target->x());
    }
    // Without this a target that never moved would pass the check of the range.
    EXPECT_GT(places.size(), 3u);
    EXPECT_EQ(target->scaleY(), 1.02);

    advance(0.05);
    EXPECT_TRUE(shaken.isCompleted());
    // The bounds take in the scale as well, so the stretch of 1.02 must be undone together with
    // the shift.
    EXPECT_EQ(target->bounds(), (Rectangle{100, 200, 10, 10}));
    EXPECT_EQ($o()->findActor<Shaker>(), nullptr);
}

TEST_F(MotionTest, AClipReportsItsLabelsAndEachLoopsEnd) {
    const auto clip = make<ExAnimClip>(twoSequences(), 20);
    std::string reports;
    clip->sigChangeLabel.add(&owner,
                             [&](const std::string& label, int start) { reports += label + std::to_string(start); });
    clip->sigComplete.add(&owner, [&] { reports += "."; });
    clip->play();
    advance(1);
    // A clip that is played off the stage does not advance; its first label comes once it is
    // added.
    EXPECT_EQ(reports, "") << "not on the stage yet";

    scene()->addChild(clip);
    advance(2.1);
    // Label and first frame are joined and a dot marks the end of a loop: 2.1 seconds are two
    // whole loops and the start of a third.
    EXPECT_EQ(reports, "A1B11.A1B11.A1");

    // Called in the middle of the third loop. It adds just "B11.", so the running loop is played
    // to its end and no other follows, and the clip leaves the stage when its life of 3 seconds is
    // over.
    const auto played = clip->playOnce();
    clip->life = 3;
    advance(3.1);
    EXPECT_TRUE(played.isCompleted());
    EXPECT_EQ(reports, "A1B11.A1B11.A1B11.");
    EXPECT_FALSE(clip->isOnStage());
}

TEST_F(MotionTest, AMissingBundleIsAnnouncedAndFailsItsLoad) {
    const LogCapture quiet;
    const auto helper = make<AnimHelper>("effect/nothing.zip");
    const auto loaded = helper->load();
    advance(0.1);
    EXPECT_TRUE(loaded.isFailed());
    EXPECT_THAT(NativeDialogs::current().shown()->message, testing::HasSubstr("nothing.zip"));
    // A helper whose load failed has nothing to make a clip from and says so by throwing.
    EXPECT_THROW(helper->createExAnimClip(), IllegalOperationError);
    defects.clear();
}

TEST_F(MotionTest, LoopsRunTheirStepsInTurnAndEndWithTheirOwner) {
    std::vector<int> steps;
    // The second parameter has a default, so the same step can be called with one argument or two.
    // A negative value stands for a step that fails.
    const auto step = [&](int value, int = 0) {
        steps.push_back(value);
        return value < 0 ? Futures::error<int>(Error("bad step")) : Futures::success(value);
    };
    const auto counted = FutureUtil::forLoop(&owner, 2, step, 5);
    // Two rounds counted from 5. The first runs inside the call, before any time has passed, and 6
    // follows later.
    EXPECT_THAT(steps, testing::ElementsAre(5));
    advance(0.1);
    const auto whole = FutureUtil::forEachLoop(&owner, std::vector{1, 2}, step);
    advance(0.1);
    const auto broken = FutureUtil::forEachLoop(&owner, std::vector{-1, 9}, step);
    advance(0.1);
    EXPECT_THAT(steps, testing::ElementsAre(5, 6, 1, 2, -1));
    EXPECT_TRUE(counted.isCompleted());
    EXPECT_EQ(whole.value(), 2);
    // The failed step ends the loop before 9 is reached, so there is no last value, while the
    // whole loop gives the result of its last step.
    EXPECT_EQ(broken.value(), std::nullopt);

    steps.clear();
    {
        // The condition never turns false, so only the end of the owner can stop the loop: one
        // step at once, one in the frame, none afterwards.
        const Owner shortLived;
        FutureUtil::whileLoop(&shortLived, [] { return true; }, [&] { return step(7); });
        frame();
    }
    advance(0.1);
    EXPECT_THAT(steps, testing::ElementsAre(7, 7));
}

}  // namespace game
