/*
 * Runs lists of tasks through an executor and checks that a result becomes the argument of the
 * task after it, and that a stop takes effect between tasks rather than in the middle of one.
 */
#include "orvel/async/FutureTask.h"
#include "support/RunTest.h"

namespace orvel {
namespace {

using FutureTaskTest = RunTest;

struct DoublingTask : FutureTask<int, int> {
    Future<int> start(int previous) override { return Futures::success(previous * 2); }
};

TEST_F(FutureTaskTest, EachResultFeedsTheNextTask) {
    const auto executor = make<FutureTaskExecutor>();
    // 3 * 2 = 6 goes to the second task, which makes 12 of it.
    const auto run = executor->execute<int>({make<DoublingTask>(), make<DoublingTask>()}, 3);
    advance(0.1);
    EXPECT_EQ(run.value(), 12);
}

TEST_F(FutureTaskTest, StopLetsTheRunningTaskFinish) {
    const auto executor = make<FutureTaskExecutor>();
    const auto both = make<ParallelTaskExecuteTask>(TaskList{make<WaitTimeTask>(1), make<WaitTimeTask>(2)});
    const auto tasks = std::make_shared<TaskList>(TaskList{both, make<FunctionTask>([] { ADD_FAILURE(); })});
    const auto run = executor->execute(tasks);
    executor->stopAllTask();
    advance(1.9);
    EXPECT_FALSE(run.isCompleted());
    advance(0.1);
    EXPECT_TRUE(run.isCompleted());
    // Tasks are taken out of the caller's own list, and the function that must not run is still in
    // it.
    EXPECT_EQ(tasks->size(), 1u);
}

}  // namespace
}  // namespace orvel
