#pragma once

#include <deque>

#include "orvel/async/Futures.h"

namespace orvel {

/// One step that takes time: a modal window, an animation, a pause.
/// `FutureTask<T, T>` is a step that is given the result of the one before it.
template <class Result = void, class... Previous>
class FutureTask : public Object {
public:
    virtual Future<Result> start(Previous... previous) = 0;
};

using TaskList = std::deque<Ref<FutureTask<>>>;

/// Runs tasks one after the other, adding no frame between them. A task that fails ends the run with its error.
class FutureTaskExecutor : public Object {
public:
    Future<> execute(TaskList tasks) { return execute(std::make_shared<TaskList>(std::move(tasks))); }
    /// The list is consumed as the run goes, so a task added meanwhile has its turn.
    Future<> execute(std::shared_ptr<TaskList> tasks);

    /// Each task gets the result of the one before it, the first `value`.
    template <class T>
    Future<T> execute(std::deque<Ref<FutureTask<T, T>>> tasks, T value = {}) {
        _stopped = false;
        for (; !tasks.empty() && !_stopped; tasks.pop_front()) value = co_await tasks.front()->start(value);
        co_return value;
    }

    /// The running task finishes; no further one starts.
    void stopAllTask() { _stopped = true; }

private:
    bool _stopped = false;
};

class WaitTimeTask : public FutureTask<> {
public:
    explicit WaitTimeTask(double seconds) : _seconds(seconds) {}
    Future<> start() override { return Futures::delayed(_seconds); }

private:
    double _seconds;
};

/// Calls a function, and completes on the next frame.
class FunctionTask : public FutureTask<> {
public:
    explicit FunctionTask(std::function<void()> function) : _function(std::move(function)) {}
    Future<> start() override;

private:
    std::function<void()> _function;
};

class AsyncFunctionTask : public FutureTask<> {
public:
    explicit AsyncFunctionTask(std::function<Future<>()> function) : _function(std::move(function)) {}
    Future<> start() override { return _function(); }

private:
    std::function<Future<>()> _function;
};

/// Starts its tasks together, in list order, and waits for all of them.
class ParallelTaskExecuteTask : public FutureTask<> {
public:
    explicit ParallelTaskExecuteTask(TaskList tasks) : _tasks(std::move(tasks)) {}
    Future<> start() override;

private:
    TaskList _tasks;
};

}  // namespace orvel
