/*
 * Drives the actor loop frame by frame and reads the order of visits from the letters that actors
 * append to one string. Priorities, owners, timers and errors each show as a letter that is moved,
 * absent or repeated. The viewport calculation is checked apart from the loop.
 */
#include "support/orvel/FrameworkTest.h"

namespace orvel {
namespace {

class ActorLoopTest : public FrameworkTest {
protected:
    Ref<InvisibleActor> addWriter(char letter, int priority = 0, Object* actorOwner = nullptr) {
        auto actor = make<InvisibleActor>();
        actor->priority = priority;
        actor->setUpdateFunc(&owner, [this, letter] { written += letter; });
        $o()->addActor(actor, actorOwner);
        return actor;
    }

    std::string written;
};

TEST_F(ActorLoopTest, VisitsByPriorityUntilTheOwnerHasGone) {
    addWriter('c', 5);
    addWriter('a', -1);
    // The owner is a temporary that is gone by the second frame, so the frames write "abc" and
    // then "ac".
    addWriter('b', 0, make<Object>());
    frame();
    frame();
    EXPECT_EQ(written, "abcac");
}

TEST_F(ActorLoopTest, TimersRunOnWhileAnActorSleeps) {
    const double step = Runtime::FRAME_SECONDS;
    const auto actor = addWriter('a');
    // The halves put each limit between two frames: frame 1 sleeps, frame 2 writes 'a', frames 3
    // and 4 write 'b', and frame 5 is past the actor's life.
    actor->sleep(1.5 * step);
    actor->setNextFunc(2.5 * step, &owner, [this] { written += 'b'; });
    actor->life = 4.5 * step;
    advance(1);
    EXPECT_EQ(written, "abb");
    EXPECT_EQ($o()->findActor<InvisibleActor>(), nullptr);
}

TEST_F(ActorLoopTest, AnErrorNamesItsActorAndTheNextFrameGoesOn) {
    const auto sprite = $o()->topLayer()->addChild(make<ActorSprite>());
    sprite->setUpdateFunc(&owner, [] { throw Error("broken"); });
    addWriter('a');
    frame();
    EXPECT_EQ($o()->currentActor(), sprite.get());
    sprite->life = 0;
    frame();
    // The error ended the first frame before the writer's turn, so this letter comes from the
    // second.
    EXPECT_EQ(written, "a");
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(std::exchange(uncaught, {}).size(), 1u);
}

TEST(ViewportConfigTest, FitsTheScreen) {
    EXPECT_EQ((ViewportConfig{320, 568}.calcViewport(640, 1136)), (Rectangle{0, 0, 640, 1136}));
    // The height limits the scale to 2048 / 480 = 4.267; the width of 1365.3 becomes 1366, and the
    // 170 left over are halved into 85 a side.
    EXPECT_EQ((ViewportConfig{320, 480}.calcViewport(1536, 2048)), (Rectangle{85, 0, 1366, 2048}));
}

}  // namespace
}  // namespace orvel
