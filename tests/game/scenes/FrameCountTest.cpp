#include "game/model/job/JobHolder.h"
#include "game/scenes/battle/field/BattleMemberSprite.h"
#include "game/scenes/home/AlarmRoller.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

/// Rhythms counted in frames of the virtual clock, at 60 a second.
class FrameCountTest : public GameScreenTest {
protected:
    template <class T>
    int framesUntil(const Future<T>& future) {
        int frames = 0;
        while (!future.isCompleted() && frames < 1000) {
            frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(FrameCountTest, AWobbleCycleTakesAWholeFrameForWhatEachStepRunsPastOne) {
    const Ref<Quad> button = $(make<Quad>(20, 20)).addTo($o()->container()->currentScene());
    const auto roller = make<AlarmRoller>(button);
    const int oneCycle = framesUntil(roller->start(1));
    const int threeCycles = framesUntil(roller->start(3));
    // 0.15, 0.11, 0.07 and 0.03 s each way, 0.03 s back and 0.85 s still: 9 + 7 + 5 + 2 frames each way, 2 and 51.
    // Each tween starts with the frame after its predecessor ended, so the cycle is 99 frames, 1.65 s.
    EXPECT_EQ(threeCycles - oneCycle, 2 * 99);
}

TEST_F(FrameCountTest, AWalkingFigureStepsOnTheFrameOnWhichItsIntervalIsDue) {
    const MemberPtr member = addMember("たろう", JobHolder::SENSHI, 10);
    for (const auto& [interval, frames] : {std::pair{0.3, 18}, {0.1, 6}}) {
        const Ref<BattleMemberSprite> figure =
            $(make<BattleMemberSprite>(member, 4, interval)).addTo($o()->container()->currentScene());
        figure->startStep();
        std::vector<int> steps;
        int offset = figure->stepOffset;
        for (int frame = 1; steps.size() < 12 && frame < 1000; ++frame) {
            this->frame();
            if (figure->stepOffset != std::exchange(offset, figure->stepOffset)) steps.push_back(frame);
        }
        ASSERT_EQ(steps.size(), 12U) << interval;
        std::vector<int> gaps;
        for (std::size_t i = 1; i < steps.size(); ++i) gaps.push_back(steps[i] - steps[i - 1]);
        EXPECT_THAT(gaps, testing::Each(frames)) << interval;
        figure->removeFromParent();
    }
}

}  // namespace
}  // namespace game
