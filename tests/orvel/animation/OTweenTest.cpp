/*
 * Checks tweens against a clock that the tests advance by hand: values on the way, repeats,
 * lifetime and the root clock's pause and speed. A tween starts with play, which returns a future
 * for its end. Expected values follow from the elapsed time, so changing one advance shifts the
 * checks after it.
 */
#include "support/orvel/FrameworkTest.h"

namespace orvel {
namespace {

class OTweenTest : public FrameworkTest {
protected:
    static OTween& tween(Object* target, double seconds) { return $o()->juggler()->otween(target, seconds); }

    Ref<Quad> quad = make<Quad>(10, 10);
};

TEST_F(OTweenTest, MovesPropertiesAndColourThenCallsBackBeforeTheFuture) {
    std::string order;
    tween(quad, 1).x(100).color(0xFF0000).onComplete(&owner, [&] { order += "callback "; }).play().then([&] {
        order += "future";
    });
    advance(0.5);
    EXPECT_NEAR(quad->x(), 50, 1e-6);
    // Halfway from white to red: green and blue fall from 255 to 127.5 and are cut to 0x7F.
    EXPECT_EQ(quad->color(), 0xFF7F7Fu);
    advance(0.5);
    EXPECT_EQ(quad->x(), 100);
    EXPECT_EQ(order, "callback future");
    EXPECT_THROW(tween(make<Sprite>(), 1).color(0), ArgumentError);
}

TEST_F(OTweenTest, Repeats) {
    // Three runs of 1 second with two pauses of 0.5 take 4 seconds, so progress is a half after 2.
    const auto looped = tween(quad, 1).x(100).loop(3).repeatDelay(0.5).play();
    const auto swung = tween(quad, 1).y(100).pingPong(1).play();
    advance(1.25);
    // One second out and a quarter of the way back: 100 - 25.
    EXPECT_NEAR(quad->y(), 75, 1e-6);
    advance(0.75);
    EXPECT_TRUE(swung.isCompleted());
    EXPECT_EQ(quad->y(), 0);
    EXPECT_NEAR(looped.progress(), 0.5, 1e-6);
    advance(2);
    EXPECT_TRUE(looped.isCompleted());
}

TEST_F(OTweenTest, OutlivesItsTargetOnlyWhenFinite) {
    const auto finite = tween(make<Sprite>(), 1).x(5).play();
    const WeakRef<OTween> endless = &tween(make<Sprite>(), 1).x(5).loop();
    // An endless tween has no end to wait for, so play returns an empty future. Nothing else holds
    // its target, so it dies with it, while the finite one runs to its end.
    EXPECT_FALSE(endless->play());
    advance(0.9);
    EXPECT_FALSE(endless);
    EXPECT_FALSE(finite.isCompleted());
    advance(0.1);
    EXPECT_TRUE(finite.isCompleted());
}

TEST_F(OTweenTest, RootClockScalesAndPausesEverything) {
    const auto onScene = scenes()->currentScene()->juggler()->delay(1);
    const auto delayed = Futures::delayed(1);
    const auto removed = tween(quad, 1).x(5).play();
    $o()->juggler()->removeTweens(quad);
    $o()->pause();
    advance(60);
    $o()->resume();
    $o()->juggler()->speed = 2;
    // At double speed 0.45 counts as 0.9, and the next 0.05 completes the second. The 60 seconds
    // spent paused count for nothing.
    advance(0.45);
    EXPECT_FALSE(onScene.isCompleted() || delayed.isCompleted());
    advance(0.05);
    EXPECT_TRUE(onScene.isCompleted() && delayed.isCompleted());
    // Removing a tween leaves its future open for good; it neither completes nor fails.
    EXPECT_FALSE(removed.isCompleted());
}

}  // namespace
}  // namespace orvel
