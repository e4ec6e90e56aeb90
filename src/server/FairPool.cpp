#include "server/FairPool.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <tuple>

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
/// How soon a thread that passed over waiting jobs of another kind looks at them again.
constexpr auto RELOOK_AFTER = std::chrono::milliseconds(50);

}  // namespace

void takeShortSlices() {
    // The system's `struct sched_attr`, which the C library does not declare.
    struct Attributes {
        std::uint32_t size, policy;
        std::uint64_t flags;
        std::int32_t nice;
        std::uint32_t priority;
        std::uint64_t runtime, deadline, period;
        std::uint32_t utilizationLeast, utilizationMost;
    } attributes{};
    attributes.size = sizeof attributes;
    // A system without slices of its own to give keeps the thread as it was.
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) return;
    attributes.runtime = SHORT_SLICE_NS;
    syscall(SYS_sched_setattr, 0, &attributes, 0);
}

void ignoreBrokenPipes() {
    sigset_t broken;
    sigemptyset(&broken);
    sigaddset(&broken, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken, nullptr);
}

void FairPool::post(const std::string& address, Job job, std::size_t holds, bool carriesOn, FairShare::Callers callers,
                    LastTook lastTook, bool isBounded) {
    if (holds == 0 && _holding) holds = _holding(address);
    {
        const std::scoped_lock locked(_comingLock);
        if (_isStopping) return;
        _coming.push_back({address, std::move(job), holds, carriesOn, callers, FairShare::Clock::now(),
                           std::move(lastTook), isBounded});
    }
    _arrived.release();
    if (_hasLight) _lightArrived.release();
}

void FairPool::postFirst(Job job, LastTook lastTook) {
    {
        const std::scoped_lock locked(_comingLock);
        // Dropped outside the lock: what it carries may post again as it goes.
        if (_isStopping) return;
        _first.push_back({std::move(job), std::move(lastTook)});
    }
    _arrived.release();
    if (_hasLight) _lightArrived.release();
}

void FairPool::recount(const std::string& address, FairShare::Callers callers) {
    const std::scoped_lock locked(_comingLock);
    _coming.push_back({.address = address, .callers = callers});
}

std::size_t FairPool::asking(const std::string& address) {
    const std::scoped_lock locked(_lock);
    takeComing();
    return _share.asking(address);
}

void FairPool::stop() {
    {
        const std::scoped_lock locked(_comingLock);
        if (std::exchange(_isStopping, true)) return;
    }
    _arrived.release(static_cast<std::ptrdiff_t>(_threads.size()));
    _lightArrived.release(static_cast<std::ptrdiff_t>(_threads.size()));
    for (std::thread& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
    _jobs.clear();
    _coming.clear();
    std::deque<Posted> first;
    {
        const std::scoped_lock locked(_comingLock);
        first.swap(_first);
    }
}

void FairPool::takeComing() {
    std::vector<Coming> coming;
    {
        const std::scoped_lock locked(_comingLock);
        coming.swap(_coming);
    }
    for (Coming& each : coming) {
        if (!each.job) {
            _share.recount(each.address, each.callers);
            continue;
        }
        const double last = each.lastTook ? each.lastTook->load() : -1;
        const auto expected = last >= 0 ? std::optional(FairShare::Seconds(last)) : std::nullopt;
        _jobs.emplace(
            _share.arrive(each.address, each.since, each.holds, each.carriesOn, each.callers, expected, each.isBounded),
            Posted{std::move(each.job), std::move(each.lastTook), each.isBounded});
    }
}

void FairPool::work(bool isLight) {
    ignoreBrokenPipes();
    if (isLight) takeShortSlices();
    if (!isLight && _lowered != 0) {
        const auto thread = static_cast<id_t>(gettid());
        setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) + _lowered);
    }
    // Where the pool names its light addresses, each thread takes only its own kind's jobs.
    const auto isPassedOver = [this, isLight](const std::string& address) { return _isLight(address) != isLight; };
    // Jobs waited that this thread passed over: their kind may change with nothing posted or ended, as an address's
    // wasted handshakes fade, so it looks again a while later.
    bool hasPassedOver = false;
    for (;;) {
        std::counting_semaphore<>& arrived = isLight ? _lightArrived : _arrived;
        if (hasPassedOver) {
            std::ignore = arrived.try_acquire_for(RELOOK_AFTER);
        } else {
            arrived.acquire();
        }
        FairShare::Ticket ticket = 0;
        Posted job;
        Posted first;
        {
            const std::scoped_lock coming(_comingLock);
            if (_isStopping) return;
            if (!_first.empty()) {
                first = std::move(_first.front());
                _first.pop_front();
            }
        }
        if (first.job) {
            const FairShare::Seconds before = threadTime();
            const std::size_t moved = first.job();
            const FairShare::Seconds took = threadTime() - before + BYTE_COSTS * static_cast<double>(moved);
            if (first.lastTook) first.lastTook->store(took.count());
            continue;
        }
        {
            const std::scoped_lock locked(_lock);
            takeComing();
            const bool mayTakeBounded = isLight || _mostBounded <= 0 || _boundedUnderWay < _mostBounded;
            const std::optional<FairShare::Ticket> chosen =
                _isLight ? _share.next(FairShare::Clock::now(), {}, false, isPassedOver, mayTakeBounded)
                         : _share.next(FairShare::Clock::now(), {}, isLight, {}, mayTakeBounded);
            hasPassedOver = !chosen && _isLight && _share.waiting() > 0;
            if (!chosen) continue;
            ticket = *chosen;
            const auto place = _jobs.find(ticket);
            job = std::move(place->second);
            _jobs.erase(place);
            if (job.isBounded && !isLight) ++_boundedUnderWay;
        }
        const FairShare::Seconds before = threadTime();
        const std::size_t moved = job.job();
        const FairShare::Seconds took = threadTime() - before + BYTE_COSTS * static_cast<double>(moved);
        if (job.lastTook) job.lastTook->store(took.count());
        const std::scoped_lock locked(_lock);
        _share.end(ticket, took, FairShare::Clock::now());
        // Its address's next job may be light now, or, where the pool names them, no longer.
        if (_hasLight) _lightArrived.release();
        if (_isLight) _arrived.release();
        // A bounded job that waits may go now, on whichever thread looks first. Woken at each end, not only at the
        // one that leaves the bound: where two end before a thread has looked, the second would let none in, their
        // wakings spent by the threads that found none they might take, and the jobs under way would fall to none.
        if (job.isBounded && !isLight) {
            --_boundedUnderWay;
            _arrived.release();
        }
    }
}

}  // namespace server
