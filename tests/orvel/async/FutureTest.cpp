/*
 * Pins down how futures settle, fail, chain and combine, and what coroutines that await them keep
 * alive. A completer settles the future that listeners and coroutines hang on; some outcomes
 * arrive inside that call, others need frame() or advance() to move the test's time. Leaks show as
 * a change in Object::liveCount().
 */
#include "orvel/async/Futures.h"
#include "support/RunTest.h"

namespace orvel {
namespace {

using testing::ElementsAre;
using FutureTest = RunTest;

TEST_F(FutureTest, FirstOutcomeStaysAndListenersRunInOrder) {
    std::vector<std::string> heard;
    Completer<int> completer;
    const auto future = completer.future();
    // Added first but heard after "value 7": listeners of later() run behind the ordinary ones,
    // yet still before the completing call returns, as no frame passes here.
    future.later().then([&] { heard.push_back("later"); });
    future.onProgress([&](double ratio) { heard.push_back(numberToString(ratio)); });
    EXPECT_EQ(future.then([&](int value) { heard.push_back("value " + std::to_string(value)); }), future);
    future.then(nullptr, [&] { heard.push_back("error"); });

    completer.setProgress(0.4);
    // Completing reports progress 1 before the value; the two outcomes after it are ignored.
    completer.complete(7);
    completer.complete(8);
    completer.completeError(Error("late"));
    future.then([&](int value) { heard.push_back("at once " + std::to_string(value)); });

    EXPECT_THAT(heard, ElementsAre("0.4", "1", "value 7", "later", "at once 7"));
}

TEST_F(FutureTest, ChainTakesValuesAndFuturesAndAnErrorSkipsIt) {
    const auto doubled = Futures::success(2).chain([](int value) { return value * 2; });
    const auto text = doubled.chain([](int value) { return Futures::success(std::to_string(value)); });
    const auto failed = Futures::error<int>(IoError("gone")).chain([] { ADD_FAILURE(); });
    // Each chain link costs a frame even if its source has settled, so doubled is ready after one
    // frame and text after two.
    EXPECT_FALSE(doubled.isCompleted());
    frame();
    EXPECT_EQ(doubled.value(), 4);
    EXPECT_FALSE(text.isCompleted());
    EXPECT_TRUE(failed.failure().as<IoError>());
    frame();
    EXPECT_EQ(text.value(), "4");
}

TEST_F(FutureTest, TimedOutFutureNeverSettles) {
    Completer<> completer;
    std::string message;
    completer.future().setTimeout(2, [&](const Failure& error) { message = error.message(); });
    completer.future().then([] { ADD_FAILURE(); });
    advance(2);
    completer.complete();
    EXPECT_THAT(message, testing::StartsWith("timeout :FutureTest.cpp, line "));
    EXPECT_FALSE(completer.isCompleted());
}

TEST_F(FutureTest, ParallelKeepsOrderAndFailsOnlyAtTheEnd) {
    Completer<int> a, b, c;
    const auto values = Futures::parallel(std::vector{a.future(), b.future()});
    // A default Future<> counts as a success, hence the last [OK] in the message.
    const auto failing = Futures::parallel(c.future(), a.future(), Future<>());
    b.complete(2);
    c.completeError(Error("no"));
    EXPECT_EQ(values.progress(), 0.5);
    EXPECT_FALSE(failing.isCompleted());
    a.complete(1);
    EXPECT_THAT(values.value(), ElementsAre(1, 2));
    EXPECT_EQ(failing.failure().message(), "[ERROR:no],[OK],[OK]");
    // A failure does not decide first() while another future can still succeed.
    EXPECT_EQ(Futures::first(c.future(), b.future()).value(), 2);
    EXPECT_TRUE(Futures::first(c.future(), c.future()).isFailed());
}

struct AskingWindow : Object {
    Signal<bool> sigAnswer;
    Future<bool> answer() { co_return co_await Futures::next(sigAnswer); }
};

struct AskingScene : Object {
    Future<> buy(Ref<AskingWindow> window, int* purchases) {
        if (co_await window->answer()) ++*purchases;
    }
};

TEST_F(FutureTest, CoroutineEndsWithItsObject) {
    int purchases = 0;
    const auto window = make<AskingWindow>();
    auto scene = make<AskingScene>();
    scene->buy(window, &purchases);
    window->sigAnswer.dispatch(true);
    EXPECT_EQ(purchases, 1);

    const int live = Object::liveCount();
    // Both calls are waiting when the scene goes. The second holds the last reference to its
    // window, so the count falls by exactly one, the scene, only if the waiting coroutine's
    // parameters are freed too.
    scene->buy(window, &purchases);
    scene->buy(make<AskingWindow>(), &purchases);
    scene = nullptr;
    frame();
    window->sigAnswer.dispatch(true);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Object::liveCount(), live - 1);
}

// The parameter is kept in the coroutine's frame, so the object lives as long as the wait does.
Future<> holdWhileWaiting([[maybe_unused]] Ref<Object> held, Future<> awaited) {
    co_await awaited;
}

TEST_F(FutureTest, DroppedCompleterFreesWhatWaited) {
    const int live = Object::liveCount();
    // This completer dies at the end of the statement, after the call; the one below is gone
    // before its future is awaited.
    holdWhileWaiting(make<Object>(), Completer<>().future());
    const auto abandoned = Completer<>().future();
    holdWhileWaiting(make<Object>(), abandoned);
    frame();
    EXPECT_EQ(Object::liveCount(), live);
}

TEST_F(FutureTest, KeptObjectLivesUntilTheEnd) {
    const WeakRef<Object> task = make<Object>();
    Futures::delayed(1).keep(&owner, task);
    advance(0.5);
    EXPECT_TRUE(task);
    advance(0.5);
    EXPECT_FALSE(task);
}

Future<> throwLater() {
    co_await Futures::later();
    throw Error("bug");
}

TEST_F(FutureTest, OnlyAnExceptionThatNobodySeesIsReported) {
    holdWhileWaiting(nullptr, Futures::error(IoError("offline")));
    throwLater().then(nullptr, [] {});
    // The exception passes through two coroutines without meeting a listener and is reported once.
    // The cases above stay silent: one failure came from a future rather than a throw, the other
    // has an error listener.
    holdWhileWaiting(nullptr, throwLater());
    advance(0.1);
    EXPECT_THAT(std::exchange(uncaught, {}), ElementsAre("bug"));
}

}  // namespace
}  // namespace orvel
