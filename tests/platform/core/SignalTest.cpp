/*
 * Checks which listeners a `Signal` calls, how often and in what order, also when listeners are
 * added, removed or lose their owner around a dispatch.
 */
#include "support/RunTest.h"

namespace platform {
namespace {

using SignalTest = RunTest;

// `onAnything` takes no argument, yet can listen to a `Signal<int>`.
struct Tally : Object {
    void onValue(int value) { sum += value; }
    void onAnything() { ++calls; }

    int sum = 0;
    int calls = 0;
};

TEST_F(SignalTest, OwnerPlusMethodIsOneListener) {
    Signal<int> signal;
    const auto tally = make<Tally>();
    signal.add(tally.get(), &Tally::onValue);
    // Adding the pair again has no effect: the sum becomes 2 + 3 = 5, not 10. Asking for the same
    // pair as a one-time listener contradicts the lasting one and throws.
    signal.add(tally.get(), &Tally::onValue);
    signal.addOnce(tally.get(), &Tally::onAnything);
    EXPECT_THROW(signal.addOnce(tally.get(), &Tally::onValue), IllegalOperationError);
    signal.dispatch(2);
    signal.dispatch(3);
    signal.remove(tally, &Tally::onValue);
    signal.dispatch(4);
    EXPECT_EQ(tally->sum, 5);
    EXPECT_EQ(tally->calls, 1);
    EXPECT_EQ(signal.numListeners(), 0);
}

TEST_F(SignalTest, ListenerAndWhatItHoldsEndWithItsOwner) {
    Signal<> signal;
    const WeakRef<Object> held = make<Object>();
    // Nothing else keeps the owner, and past this line the captured `kept` is what holds the other
    // object. An empty `held` therefore shows that the listener was destroyed, not just skipped.
    signal.add(make<Object>().get(), [kept = Ref<Object>(held)] { ADD_FAILURE(); });
    frame();
    signal.dispatch();
    EXPECT_FALSE(held);
}

TEST_F(SignalTest, SurvivesChangesAndItsOwnEndDuringADispatch) {
    // On the heap so that the first listener can destroy the signal in mid-dispatch. A listener
    // removed meanwhile is skipped, one added meanwhile is not called, and "b", present from the
    // start, still is.
    auto signal = std::make_unique<Signal<>>();
    Owner removed;
    std::string heard;
    signal->add([&] {
        heard += "a";
        signal->remove(&removed);
        signal->add([&] { heard += "late"; });
        signal.reset();
    });
    signal->add(&removed, [&] { heard += "removed"; });
    signal->add([&] { heard += "b"; });
    signal->dispatch();
    EXPECT_EQ(heard, "ab");
}

TEST_F(SignalTest, APriorityLeavesTheOrderOldestFirst) {
    Signal<int> signal;
    std::string heard;
    const auto tally = make<Tally>();
    signal.addWithPriority(tally.get(), &Tally::onValue, -5);
    signal.addWithPriority([&](int) { heard += "low "; }, -1);
    signal.addOnceWithPriority([&](int) { heard += "high-once "; }, 10);
    signal.add([&](int) { heard += "plain "; });
    signal.addWithPriority([&](int) { heard += "highest "; }, 100);
    signal.addWithPriority(tally.get(), &Tally::onValue, 50);
    EXPECT_THROW(signal.addOnceWithPriority(tally.get(), &Tally::onValue, 50), IllegalOperationError);
    signal.dispatch(1);
    signal.dispatch(2);
    // The priorities do not reorder anything; the second round merely lacks "high-once".
    EXPECT_EQ(heard, "low high-once plain highest low plain highest ");
    EXPECT_EQ(tally->sum, 3) << "added again, it is still one listener";
}

}  // namespace
}  // namespace platform
