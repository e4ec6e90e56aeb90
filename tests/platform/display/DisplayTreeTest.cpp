/*
 * Checks the tree of display objects: bounds and coordinates, hit tests, the path of touches,
 * stage and frame events, and the refusal of impossible children. The event tests have listeners
 * write short marks into `log`, whose order is then compared as a whole. Several listeners change
 * the tree or throw while an event is under way, and the tests fix who is still told and that the
 * tree ends up consistent.
 */
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Sprite.h"
#include "support/StageTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

class DisplayTreeTest : public StageTest {
protected:
    // Writes "+name" when the object comes onto the stage and "-name" when it leaves.
    void logStageEvents(DisplayObject* object, const std::string& name) {
        object->signals().addedToStage.add(&owner, [this, name] { log.push_back("+" + name); });
        object->signals().removedFromStage.add(&owner, [this, name] { log.push_back("-" + name); });
    }
    // The phase's number picks the letter, so this relies on BEGAN, MOVED and ENDED being 0, 1 and
    // 2.
    void logTouches(DisplayObject* object, const std::string& name) {
        object->signals().touch.add(&owner, [this, name](const TouchEvent& event) {
            log.push_back(name + " " + "BME"[static_cast<int>(event.touch.phase)]);
        });
    }

    std::vector<std::string> log;
};

TEST_F(DisplayTreeTest, BoundsFollowPivotScaleAndRotationAndIncludeHiddenChildren) {
    auto group = make<Sprite>();
    auto quad = group->addChild(make<Quad>(40, 10));
    quad->setPivot(10, 0);
    quad->setPosition(100, 50);
    quad->setScale(2);
    // The pivot is scaled too: 100 - 10 * 2 = 80. After the quarter turn the 80 units of width run
    // downwards from 50 - 20 = 30, and the height of 20 extends to the left of x = 100. Rounding
    // removes what the sine and cosine leave over.
    EXPECT_EQ(quad->bounds(), (Rectangle{80, 50, 80, 20}));
    quad->setRotation(std::numbers::pi / 2);
    EXPECT_EQ(quad->bounds().rounded(), (Rectangle{80, 30, 20, 80}));

    group->addChild(make<Quad>(1, 1))->setVisible(false);
    // The hidden quad at the origin stretches the group's bounds to (0, 0), and the turned one
    // ends at 100 and 110.
    EXPECT_EQ(group->bounds().rounded(), (Rectangle{0, 0, 100, 110}));
    group->setClipRect(Rectangle{0, 0, 50, 50});
    EXPECT_DOUBLE_EQ(group->width(), 50);
}

TEST_F(DisplayTreeTest, SettingTheSizeScalesAllButSlicedImages) {
    auto batch = make<QuadBatch>();
    batch->addQuad(make<Quad>(50, 4));
    // At width 0 the scale is 0 as well, so the next width cannot be reached by multiplying the
    // current scale. 25 of the natural 50 must give 0.5 again.
    batch->setWidth(0);
    batch->setWidth(25);
    EXPECT_EQ(batch->scaleX(), 0.5);

    auto frame = make<Scale9Image>(Texture::fromColor(9, 9));
    frame->setSize(100, 30);
    EXPECT_EQ(frame->scaleX(), 1);
    EXPECT_EQ(frame->bounds(), (Rectangle{0, 0, 100, 30}));
}

TEST_F(DisplayTreeTest, PointsConvertBetweenBranches) {
    auto left = show<Sprite>();
    auto right = show<Sprite>();
    left->setPosition(10, 20);
    right->setScale(2);
    auto quad = left->addChild(make<Quad>(8, 8));
    // The quad is at (10, 20) on the stage, which is halved in the units of `right`. The point (2,
    // 2) becomes (12, 22) on the stage and (6, 11) there.
    EXPECT_EQ(quad->getBounds(right), (Rectangle{5, 10, 4, 4}));
    EXPECT_EQ(right->globalToLocal(quad->localToGlobal({2, 2})), (Point{6, 11}));
}

TEST_F(DisplayTreeTest, HitTestsSkipWhatIsHiddenUntouchableOrCutAwayButNotWhatIsClear) {
    auto lowest = show<Quad>(100, 100);
    auto group = show<Sprite>();
    auto upper = group->addChild(make<Quad>(100, 100));
    // Each entry makes `upper` unreachable at (50, 50) when given true and undoes that when given
    // false. The clip and the mask are 10 by 10, so the point lies outside them.
    const std::function<void(bool)> waysToMiss[] = {
        [&](bool on) { upper->setVisible(!on); },
        [&](bool on) { group->setTouchable(!on); },
        [&](bool on) { group->setScale(on ? 0 : 1); },
        [&](bool on) { group->setClipRect(on ? std::optional(Rectangle{0, 0, 10, 10}) : std::nullopt); },
        [&](bool on) { upper->setMask(on ? make<Quad>(10, 10) : nullptr); },
    };
    // Full transparency is no reason to miss: `upper` is hit at the start of each round.
    upper->setAlpha(0);
    for (const auto& miss : waysToMiss) {
        EXPECT_EQ(stage().hitTest({50, 50}), upper);
        miss(true);
        EXPECT_EQ(stage().hitTest({50, 50}), lowest);
        miss(false);
    }
    EXPECT_EQ(stage().hitTest({200, 200}), &stage());
}

TEST_F(DisplayTreeTest, ATouchBubblesAndStaysWithItsTarget) {
    auto group = show<Sprite>();
    auto quad = group->addChild(make<Quad>(10, 10));
    logTouches(group, "group");
    logTouches(quad, "quad");
    // A move without a touch that began reaches no listener.
    stage().injectTouch(TouchPhase::MOVED, {5, 5});
    drag({5, 5}, {200, 200}, 1);
    // The touch belongs to the quad although the finger is far outside it. Once the quad is off
    // the stage, the end still reaches the group, which was on the touch's path from the
    // beginning.
    quad->removeFromParent();
    stage().injectTouch(TouchPhase::ENDED, {200, 200});
    EXPECT_THAT(log, ElementsAre("quad B", "group B", "quad M", "group M", "group E"));

    log.clear();
    // Stopping keeps the event from the group, while the quad's own earlier listener still logs
    // it.
    group->addChild(quad)->signals().touch.add(&owner, [](const TouchEvent& event) { event.stopPropagation(); });
    tap({5, 5});
    EXPECT_THAT(log, ElementsAre("quad B", "quad E"));
}

TEST_F(DisplayTreeTest, StageEventsReachWholeSubtreesOnceWhateverTheListenersDo) {
    auto group = make<Sprite>();
    auto early = group->addChild(make<Sprite>());
    auto late = make<Sprite>();
    logStageEvents(group, "group");
    logStageEvents(early, "early");
    logStageEvents(late, "late");
    // `late` joins while the group's event is being sent. It hears of the stage through its own
    // `addChild` and must not be told a second time when the event moves on to the children.
    group->signals().addedToStage.add(&owner, [&] { group->addChild(late); });
    group->signals().removedFromStage.add(&owner, [&] {
        // The event comes before the group is detached, so its parent is still the stage. The
        // listener then removes `early` and the group itself, and each object must still be told
        // just once.
        EXPECT_EQ(group->parent(), &stage());
        early->removeFromParent();
        group->removeFromParent();
    });

    stage().addChild(group);
    // Adding it again to the same parent sends no events.
    stage().addChild(group);
    EXPECT_THAT(log, ElementsAre("+group", "+late", "+early"));
    log.clear();
    group->removeFromParent();
    EXPECT_THAT(log, ElementsAre("-group", "-early", "-late"));
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(late->stage(), nullptr);
}

TEST_F(DisplayTreeTest, AListenerThatThrowsLeavesTheTreeSound) {
    auto quad = show<Quad>(1, 1);
    logStageEvents(quad, "quad");
    quad->signals().removed.addOnce(&owner, [] { throw Error("listener"); });
    EXPECT_THROW(quad->removeFromParent(), Error);
    // The first removal was broken off by the exception; repeating it has to finish the job
    // without another "-quad".
    quad->removeFromParent();
    EXPECT_EQ(quad->parent(), nullptr);
    EXPECT_THAT(log, ElementsAre("-quad"));
}

TEST_F(DisplayTreeTest, FramesReachOnlyWhatIsOnTheStageAndGoOnAfterAnError) {
    auto failing = show<Sprite>();
    auto dropped = show<Sprite>();
    auto last = show<Sprite>();
    failing->signals().enterFrame.addOnce(&owner, [&] {
        dropped->removeFromParent();
        throw Error("first");
    });
    dropped->signals().enterFrame.add(&owner, [&] { log.push_back("dropped"); });
    last->signals().enterFrame.add(&owner, [&] { log.push_back("last"); });
    frame();
    EXPECT_THAT(log, ElementsAre("last"));
    // The error of one listener does not end the frame: it is collected in `uncaught`, from which
    // the exchange takes it, leaving the list empty.
    EXPECT_THAT(std::exchange(uncaught, {}), ElementsAre("first"));

    EXPECT_EQ(last->signals().numListeners(), 1);
    last->signals().removeAll();
    EXPECT_EQ(last->signals().numListeners(), 0);
}

TEST_F(DisplayTreeTest, ImpossibleChildrenAreRefused) {
    auto outer = make<Sprite>();
    auto inner = outer->addChild(make<Sprite>());
    // This would make a loop of parents. Index 2 is refused because with one child the places are
    // 0 and 1, and none of the refused calls may leave a child behind.
    EXPECT_THROW(inner->addChild(outer), ArgumentError);
    EXPECT_THROW(outer->addChildAt(make<Sprite>(), 2), ArgumentError);
    EXPECT_THROW(make<Image>(nullptr), ArgumentError);
    EXPECT_EQ(outer->numChildren(), 1);
}

}  // namespace
}  // namespace platform
