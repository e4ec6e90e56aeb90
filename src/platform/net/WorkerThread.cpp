/*
 * Queues jobs under a mutex and runs them one after another on a single thread.
 */
#include "platform/net/WorkerThread.h"

namespace platform {

void WorkerThread::post(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _wakeUp.notify_one();
}

void WorkerThread::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait returns whether jobs are left, so the queue is emptied before
    // the thread ends.
    while (_wakeUp.wait(lock, stop, [this] { return !_jobs.empty(); })) {
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked while the job runs, so that the job itself may post another.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace platform
