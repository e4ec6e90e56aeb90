/*
 * Records the calls that scenes receive while a stack pushes, calls, pops and replaces them, and
 * compares the record with the exact order expected. Each scene writes its label and event into a
 * string owned by the fixture, which the tests empty between steps to look at a single frame or
 * change. Changes asked for together run one after another, so many tests ask for two at once and
 * check which scene is left on the stage. Finalizing comes after a change, in frames of its own.
 */
#include "orvel/core/BackKeyHandler.h"
#include "platform/core/Log.h"
#include "support/orvel/FrameworkTest.h"

namespace orvel {
namespace {

class TracedScene : public Scene {
public:
    // The default future is already settled, so such a scene is initialized within the call that
    // asks for it; a failed one leads to onLoadError instead.
    TracedScene(std::string label, std::string* trace, Future<> loading = {})
        : _label(std::move(label)), _trace(trace), _loading(loading) {}

    Future<> load() override { return _loading; }
    void onLoadError(const Failure&) override { note("loadError"); }
    void initialize() override { note("initialize"); }
    void onTransition(Scene*) override { note("transition"); }
    void active() override { note("active"); }
    void inactive() override { note("inactive"); }
    void finalize() override { note("finalize"); }

private:
    void note(const std::string& event) { *_trace += _label + "." + event + " "; }

    std::string _label;
    std::string* _trace;
    Future<> _loading;
};

class SceneStackTest : public FrameworkTest {
protected:
    // The frame lets the change finish, and clearing the trace leaves the test with its own events
    // alone.
    void push(const std::string& label) {
        scenes()->pushScene<TracedScene>(nullptr, label, &trace);
        frame();
        trace.clear();
    }
    // Includes what was written since the trace was last emptied, so a test must take or clear
    // earlier events first.
    std::string traceOfNextFrame() {
        frame();
        return std::exchange(trace, "");
    }

    std::string trace;
};

TEST_F(SceneStackTest, CallAndPopKeepTheirOrderFrameByFrame) {
    push("A");
    // This future belongs to the return from B, not to its arrival: "returned" comes after A is
    // active again.
    scenes()->callScene<TracedScene>(nullptr, "B", &trace).then([&] { trace += "returned "; });
    EXPECT_EQ(std::exchange(trace, ""), "B.initialize B.transition A.inactive ");
    EXPECT_FALSE(scenes()->touchable());
    EXPECT_EQ(traceOfNextFrame(), "B.active ");
    EXPECT_TRUE(scenes()->touchable());

    const WeakRef<Scene> popped = scenes()->currentScene();
    scenes()->popScene().then([&] { trace += "popped "; });
    EXPECT_EQ(traceOfNextFrame(), "A.transition B.inactive ");
    EXPECT_EQ(traceOfNextFrame(), "popped A.active returned ");
    EXPECT_EQ(traceOfNextFrame(), "B.finalize ");
    // Finalizing and release are over in the same frame, so nothing may keep a popped scene alive
    // after it.
    EXPECT_FALSE(popped);
}

TEST_F(SceneStackTest, ReplaceSlidesAndDisposesFromTheTopDown) {
    push("A");
    push("B");
    Scene* leaving = scenes()->currentScene();
    scenes()->replaceScene<TracedScene>(SlideTransition::rightToLeft(0.3), "C", &trace);
    advance(0.15);
    EXPECT_NEAR(leaving->x(), -160, 1e-6);
    advance(0.15);
    // A replace removes the whole stack, not just its top. The scenes removed are finalized in the
    // frames that follow, one in each, from the top down.
    EXPECT_EQ(scenes()->sceneNum(), 1);
    EXPECT_EQ(scenes()->numChildren(), 1);
    trace.clear();
    EXPECT_EQ(traceOfNextFrame(), "B.finalize ");
    EXPECT_EQ(traceOfNextFrame(), "A.finalize ");
}

TEST_F(SceneStackTest, TwoReplacesAskedForAtOnceLeaveOnlyTheLaterOnTheStage) {
    // As a stage clear does: going home and the next map's event both replace the scene they start from.
    push("A");
    const WeakRef<Scene> first = scenes()->currentScene();
    scenes()->replaceScene<TracedScene>(SlideTransition::rightToLeft(0.3), "C", &trace);
    scenes()->replaceScene<TracedScene>(nullptr, "B", &trace);
    frame();
    trace.clear();
    advance(0.3);
    // The second replace waits for C's slide to end, so C becomes active for a moment before B
    // takes over. A, removed by the first replace, is finalized while B comes in, and C a frame
    // later.
    EXPECT_EQ(trace, "C.active B.initialize B.transition C.inactive A.finalize B.active ");
    EXPECT_EQ(scenes()->sceneNum(), 1);
    EXPECT_EQ(scenes()->numChildren(), 1);
    EXPECT_EQ(scenes()->getChildAt(0), scenes()->currentScene());
    trace.clear();
    frame();
    EXPECT_EQ(trace, "C.finalize ");
    EXPECT_FALSE(first);
}

TEST_F(SceneStackTest, FailedLoadLeavesTheStackAsItWas) {
    push("A");
    const LogCapture log;
    const auto pushed = scenes()->pushScene<TracedScene>(nullptr, "B", &trace, Futures::error(IoError("no map")));
    EXPECT_EQ(traceOfNextFrame(), "B.loadError ");
    EXPECT_EQ(pushed.failure().message(), "no map");
    // The stack holds a scene before A is pushed, so 2 means that B was not added.
    EXPECT_EQ(scenes()->sceneNum(), 2);
    EXPECT_TRUE(scenes()->touchable());
    EXPECT_TRUE(log.contains("no map"));
}

TEST_F(SceneStackTest, AChangeAskedForWhileAnotherRunsWaitsForItsEnd) {
    push("A");
    push("B");
    // A pop, then a replace that a tab outside the stack asks for, as a back key and a tab pressed together do.
    scenes()->popScene(SlideTransition::rightToLeft(0.3)).then([&] { trace += "popped "; });
    scenes()->replaceScene<TracedScene>(nullptr, "C", &trace);
    // The slide takes 0.3 s; the rest is for the waiting replace and for the frames that finalize
    // B and A.
    advance(0.5);
    EXPECT_EQ(std::exchange(trace, ""),
              "A.transition B.inactive popped A.active C.initialize C.transition A.inactive "
              "C.active B.finalize A.finalize ");
    EXPECT_EQ(scenes()->sceneNum(), 1);
    EXPECT_EQ(scenes()->numChildren(), 1);
    EXPECT_EQ(scenes()->getChildAt(0), scenes()->currentScene());
    EXPECT_TRUE(scenes()->touchable());

    // A push and a pop asked for at once end where they began.
    const Scene* before = scenes()->currentScene();
    scenes()->pushScene<TracedScene>(SlideTransition::rightToLeft(0.3), "D", &trace);
    // A pop picks its scene when its turn comes: D is on top by then, so D goes and C returns.
    scenes()->popScene();
    advance(1);
    EXPECT_EQ(scenes()->currentScene(), before);
    EXPECT_EQ(scenes()->sceneNum(), 1);
    EXPECT_EQ(trace, "D.initialize D.transition C.inactive D.active C.transition D.inactive C.active D.finalize ");
}

TEST_F(SceneStackTest, APopThatAReplaceHasOvertakenDoesNothing) {
    push("A");
    // A scene that leaves as soon as it is active, as a video that fails at once does, while a tab replaces the stack.
    scenes()->pushScene<TracedScene>(nullptr, "B", &trace).then([&](const Ref<Scene>&) {
        // Asked for once B is active, this pop stands behind the replace. At its turn C is the
        // sole scene and has to stay, yet the future still settles, so "popped" is heard.
        scenes()->popScene().then([&](const Ref<Scene>&) { trace += "popped "; });
    });
    scenes()->replaceScene<TracedScene>(nullptr, "C", &trace);
    advance(0.5);
    EXPECT_EQ(scenes()->sceneNum(), 1);
    EXPECT_EQ(scenes()->getChildAt(0), scenes()->currentScene());
    EXPECT_EQ(trace,
              "B.initialize B.transition A.inactive B.active C.initialize C.transition B.inactive C.active popped "
              "B.finalize A.finalize ");
}

TEST_F(SceneStackTest, BackKeyRunsFunctionsFirstAndPopsOneSceneAtATime) {
    push("A");
    push("B");
    BackKeyHandler::addBackKeyFunc(&owner, [&] { trace += "older "; });
    BackKeyHandler::addBackKeyFunc(&owner, [&] { trace += "newer "; });
    BackKeyHandler::addBackKeyFunc(make<Object>().get(), [&] { trace += "gone "; });
    frame();
    // A press uses up one function, the newest first. The one whose owner has gone is passed over
    // without costing a press.
    for (int press = 0; press < 2; ++press) BackKeyHandler::handle();
    EXPECT_EQ(trace, "newer older ");

    for (const int left : {2, 1}) {
        // The first press starts a pop; the other two are taken as handled while it runs and do
        // not ask for another. Three scenes thus become 2, then 1, and the last one is left to the
        // caller, which gets false.
        for (int press = 0; press < 3; ++press) EXPECT_TRUE(BackKeyHandler::handle());
        advance(1);
        EXPECT_EQ(scenes()->sceneNum(), left);
    }
    EXPECT_FALSE(BackKeyHandler::handle());
}

TEST_F(SceneStackTest, TimerOfASceneThatHasGoneDoesNotFire) {
    const int live = Object::liveCount();
    push("A");
    Futures::delayed(1).then(scenes()->currentScene(), [] { ADD_FAILURE(); });
    scenes()->popScene();
    advance(2);
    // An equal count shows that the pending timer did not hold the scene it was bound to.
    EXPECT_EQ(Object::liveCount(), live);
}

}  // namespace
}  // namespace orvel
