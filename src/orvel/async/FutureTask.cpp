/*
 * Runs steps in turn or together, each behind one future.
 */
#include "orvel/async/FutureTask.h"

namespace orvel {

Future<> FutureTaskExecutor::execute(std::shared_ptr<TaskList> tasks) {
    _stopped = false;
    while (!tasks->empty() && !_stopped) {
        // Taken off the list before it starts, so the running task stays alive and can itself
        // change the list.
        const auto task = std::move(tasks->front());
        tasks->pop_front();
        co_await task->start();
    }
}

Future<> FunctionTask::start() {
    _function();
    return Futures::success();
}

Future<> ParallelTaskExecuteTask::start() {
    std::vector<Future<>> running;
    for (const auto& task : _tasks) running.push_back(task->start());
    return Futures::parallel(running);
}

}  // namespace orvel
