#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Does jobs off the frame loop on threads of their own; with one thread, in the order they were posted. Destroying
/// it finishes those that it was given.
class WorkerThreads {
public:
    explicit WorkerThreads(int threads = 1);
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads();

    void post(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads;
};

}  // namespace platform
