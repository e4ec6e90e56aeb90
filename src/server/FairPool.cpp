#include "server/FairPool.h"

#include <csignal>
#include <ctime>

namespace server {
namespace {

/// The processor time that the calling thread has taken.
FairShare::Seconds threadTime() {
    timespec taken{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &taken);
    return FairShare::Seconds(static_cast<double>(taken.tv_sec) + static_cast<double>(taken.tv_nsec) * 1e-9);
}

/// What a job is charged for each byte that it takes in or gives out, besides its processor time: a large answer costs
/// the server more than its making, in memory and in the time that it is held, and its reader's share goes by it.
constexpr FairShare::Seconds BYTE_COSTS{10e-9};

}  // namespace

void ignoreBrokenPipes() {
    sigset_t broken;
    sigemptyset(&broken);
    sigaddset(&broken, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken, nullptr);
}

void FairPool::post(const std::string& address, Job job, std::size_t holds, bool carriesOn,
                    FairShare::Callers callers) {
    {
        const std::scoped_lock locked(_lock);
        if (_isStopping) return;
        _jobs.emplace(_share.arrive(address, FairShare::Clock::now(), holds, carriesOn, callers), std::move(job));
    }
    _arrived.notify_one();
}

void FairPool::recount(const std::string& address, FairShare::Callers callers) {
    const std::scoped_lock locked(_lock);
    _share.recount(address, callers);
}

std::size_t FairPool::asking(const std::string& address) {
    const std::scoped_lock locked(_lock);
    return _share.asking(address);
}

void FairPool::stop() {
    {
        const std::scoped_lock locked(_lock);
        _isStopping = true;
    }
    _arrived.notify_all();
    for (std::thread& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
    _jobs.clear();
}

void FairPool::work() {
    ignoreBrokenPipes();
    for (;;) {
        FairShare::Ticket ticket = 0;
        Job job;
        {
            std::unique_lock locked(_lock);
            _arrived.wait(locked, [this] { return _isStopping || !_jobs.empty(); });
            if (_isStopping) return;
            ticket = *_share.next(FairShare::Clock::now());
            const auto place = _jobs.find(ticket);
            job = std::move(place->second);
            _jobs.erase(place);
        }
        const FairShare::Seconds before = threadTime();
        const std::size_t moved = job();
        const FairShare::Seconds took = threadTime() - before + BYTE_COSTS * static_cast<double>(moved);
        const std::scoped_lock locked(_lock);
        _share.end(ticket, took, FairShare::Clock::now());
    }
}

}  // namespace server
