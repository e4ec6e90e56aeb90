/*
 * Runs posted jobs from one shared queue on a set of threads. post() adds a job and wakes a
 * thread; work() takes jobs from the front until a stop is requested and the queue is empty.
 */
#include "platform/core/WorkerThreads.h"

#include <algorithm>

namespace platform {

WorkerThreads::WorkerThreads(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

WorkerThreads::~WorkerThreads() {
    // Each thread ends once the queue is empty, so whatever was posted is done first.
    for (std::jthread& thread : _threads) thread.request_stop();
    _threads.clear();
}

void WorkerThreads::post(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _wakeUp.notify_one();
}

void WorkerThreads::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wakeUp.wait(lock, stop, [this] { return !_jobs.empty(); })) {
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Without the lock, other threads can take jobs meanwhile, and the job itself may call
        // post().
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace platform
