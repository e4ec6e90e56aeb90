#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Does jobs off the frame loop, in order. Destroying it finishes those that it was given.
class WorkerThread {
public:
    void post(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::deque<std::function<void()>> _jobs;
    std::jthread _thread{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace platform
