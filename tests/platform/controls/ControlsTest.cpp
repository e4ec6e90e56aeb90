/*
 * Drives scrolling containers, buttons, steppers, lists and text inputs through injected touches
 * and wheel turns, and checks both their state and the signals they send. Most tests put a control
 * on the stage, attach `listen` to its signals, act with `tap`, `drag` or `release`, and let time
 * pass with `frame` or `advance`. The names gathered in `heard` then show which signals came and
 * in which order, so listeners have to be attached before the action under test.
 */
#include "platform/controls/Button.h"
#include "platform/controls/ListView.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/ScrollText.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"
#include "platform/native/NativeStage.h"
#include "platform/native/StageText.h"
#include "platform/text/VisibleTexts.h"
#include "support/StageTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

class ControlsTest : public StageTest {
protected:
    /// A view of 100 by 100 at (0, 50).
    static Ref<ScrollContainer> showScroller(double contentWidth, double contentHeight) {
        auto scroller = show<ScrollContainer>();
        scroller->setY(50);
        scroller->setSize(100, 100);
        scroller->addChild(make<Quad>(contentWidth, contentHeight));
        return scroller;
    }
    // Matches a whole shown text, not a part of it. The failure it records does not stop the test,
    // which goes on with the point (0, 0).
    static Point centreOf(std::string_view text) {
        for (const VisibleText& shown : findVisibleTexts(stage()))
            if (shown.text == text) return shown.rect.center();
        ADD_FAILURE() << text << " is not shown";
        return {};
    }
    void release(Point point) { stage().injectTouch(TouchPhase::ENDED, point); }
    // The name is copied into the listener because the parameter is gone by the time the signal is
    // sent.
    void listen(Signal<>& signal, std::string name) {
        signal.add(&owner, [this, name] { heard.push_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(ControlsTest, ContentFollowsTheFingerAndFliesOnToRest) {
    auto scroller = showScroller(300, 2000);
    scroller->setHorizontalScrollPolicy(ScrollPolicy::OFF);
    listen(scroller->signals().beginInteraction, "begin");
    listen(scroller->signals().scrollStart, "start");
    listen(scroller->signals().endInteraction, "end");
    listen(scroller->signals().scrollComplete, "complete");
    // The finger moves 65 up but the content only 60, since the first 5 units go into recognising
    // the drag: the content's top lands at 50 - 60 = -10. Its x stays 0 although the finger also
    // moves 70 to the left, because horizontal scrolling is off.
    drag({90, 140}, {20, 75}, 8);
    EXPECT_EQ(scroller->getChildAt(0)->localToGlobal({}), (Point{0, -10}));
    EXPECT_EQ(scroller->bounds(), (Rectangle{0, 50, 100, 100}));

    release({20, 75});
    frame();
    // While the content still flies, the scroller itself takes the touch; its child can be hit
    // again once the content rests. The point (50, 40) lies above the view, so the stage is hit
    // even though scrolled content reaches up there.
    EXPECT_EQ(stage().hitTest({50, 100}), scroller);
    advance(3);
    EXPECT_GT(scroller->verticalScrollPosition(), 150);
    EXPECT_EQ(stage().hitTest({50, 100}), scroller->getChildAt(0));
    EXPECT_EQ(stage().hitTest({50, 40}), &stage());
    EXPECT_THAT(heard, ElementsAre("begin", "start", "end", "complete"));
}

TEST_F(ControlsTest, AFingerThatRestsThrowsNothingAndAnEndSpringsBack) {
    auto scroller = showScroller(300, 300);
    drag({90, 140}, {45, 75}, 4);
    // The pause uses up the finger's speed, so the positions stay where the drag left them: 45 - 5
    // = 40 across and 65 - 5 = 60 down.
    advance(0.3);
    release({45, 75});
    advance(1);
    EXPECT_EQ(scroller->horizontalScrollPosition(), 40);
    EXPECT_EQ(scroller->verticalScrollPosition(), 60);

    // Pulling down by 165, less the 5 of recognition, would lead from 60 to -100. Past the end the
    // content follows at half the distance, hence -50, and letting go brings it back to 0.
    drag({50, 60}, {50, 225}, 10);
    EXPECT_EQ(scroller->verticalScrollPosition(), -50);
    release({50, 225});
    advance(1);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
}

TEST_F(ControlsTest, ThePositionStaysWithinTheContent) {
    auto scroller = showScroller(100, 300);
    stage().injectWheel({50, 100}, 1);
    stage().injectWheel({50, 100}, 1);
    advance(1);
    EXPECT_EQ(scroller->verticalScrollPosition(), 96);

    listen(scroller->signals().scroll, "scroll");
    scroller->setVerticalScrollPosition(999);
    EXPECT_EQ(scroller->verticalScrollPosition(), 200);
    // Shrinking the content to 150 leaves 150 - 100 = 50 to scroll. The position is brought into
    // that range by the next frame, and this counts as the second "scroll".
    scroller->getChildAt(0)->setHeight(150);
    frame();
    EXPECT_EQ(scroller->verticalScrollPosition(), 50);
    EXPECT_THAT(heard, ElementsAre("scroll", "scroll"));

    auto text = make<ScrollText>();
    text->setSize(24, 15);
    text->textField().setText("あいうえお");
    EXPECT_EQ(text->maxVerticalScrollPosition(), 30);
}

TEST_F(ControlsTest, AButtonAnswersTapsButNotDrags) {
    // Made without `show`, so that the listener for `creationComplete` is in place before the
    // button reaches the stage.
    auto button = make<Button>("もどる");
    listen(button->signals().creationComplete, "created");
    listen(button->signals().triggered, "triggered");
    stage().addChild(button);
    tap({5, 5});
    // The finger leaves by 20 units and is lifted back on the button, which still must not trigger
    // it.
    drag({5, 5}, {5, 25}, 2);
    release({5, 5});
    EXPECT_THAT(heard, ElementsAre("created", "triggered"));
}

TEST_F(ControlsTest, AStepperStepsRepeatsAndStopsAtItsEnds) {
    auto stepper = show<NumericStepper>(0, 1000, 100);
    listen(stepper->signals().change, "change");
    // At the lower end "-" changes nothing and sends nothing, so the single "change" belongs to
    // "+".
    tap(centreOf("-"));
    tap(centreOf("+"));
    EXPECT_EQ(stepper->value(), 100);
    EXPECT_EQ(heard.size(), 1);

    stage().injectTouch(TouchPhase::BEGAN, centreOf("+"));
    // Starting from 100, the press itself accounts for 200 at most; a value above that shows that
    // holding repeats the step.
    advance(0.75);
    const double held = stepper->value();
    EXPECT_GT(held, 200);
    release(centreOf("+"));
    advance(1);
    EXPECT_EQ(stepper->value(), held);
}

TEST_F(ControlsTest, AListBuildsOnlyTheRowsInViewAndSelectsByTap) {
    auto toggle = make<ToggleSwitch>();
    std::vector<ListGroup> groups{{"上", {{"旗", toggle}}}, {"下"}};
    for (int number = 0; number < 500; ++number) groups[1].items.push_back({std::to_string(number)});
    auto list = show<GroupedList>();
    list->setSize(320, 200);
    list->setGroups(groups);
    listen(list->signals().change, "change");

    // Neither the switch inside a row nor a group's heading selects anything, so the index stays
    // -1.
    tap(centreOf("OFF"));
    tap(centreOf("下"));
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(list->selectedIndex(), -1);

    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    // Two headings and 501 rows exist, yet at most six children do.
    EXPECT_LE(list->numChildren(), 6);
    tap(centreOf("499"));
    EXPECT_EQ(list->itemAt(list->selectedIndex()).label, "499");
    EXPECT_THAT(heard, ElementsAre("change"));

    frame();
    list->setVerticalScrollPosition(0);
    // The row was built anew after scrolling back, but it holds the same switch, which still shows
    // "ON".
    tap(centreOf("ON"));
    EXPECT_FALSE(toggle->isSelected());
    EXPECT_THAT(defects, ElementsAre());
}

TEST_F(ControlsTest, ATextInputEditsInANativeFieldUntilEnter) {
    auto input = show<TextInput>("AB");
    listen(input->signals().focusIn, "in");
    listen(input->signals().change, "change");
    listen(input->signals().focusOut, "out");
    listen(input->signals().enter, "enter");
    tap({20, 10});
    StageText* editor = NativeStage::current().keyboardTarget();
    // Asserted, not just expected, because the pointer is used next.
    ASSERT_NE(editor, nullptr);
    editor->type("12");
    editor->press(EditKey::ENTER);
    EXPECT_EQ(input->text(), "AB12");
    // Typing "12" counts as one change, and the focus is given up before "enter" is sent.
    EXPECT_THAT(heard, ElementsAre("in", "change", "out", "enter"));
    EXPECT_EQ(NativeStage::current().keyboardTarget(), nullptr);
}

}  // namespace
}  // namespace platform
