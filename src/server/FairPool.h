#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/FairShare.h"

namespace server {

/// For a thread of the server: TLS writes to the socket itself, and a client that has gone must not end the process.
void ignoreBrokenPipes();

/// How long the calling thread runs before the system looks again at the others that wait for its processor: so
/// short that once woken it goes before the crowd's threads that run their whole slices, as the system's scheduler
/// (EEVDF) lets any thread ask without privilege. Its share of the processor stays what it was. For the threads that
/// take a small call's work alone: the light workers and the handshakers of a phone. Not the event loop's, which
/// carry the crowd's connections too: with short slices there, the server's peak beside 1,000 TLS readers at 4 kB/s
/// passed its budget.
void takeShortSlices();
/// The slice that `takeShortSlices` asks for, against the system's 3 ms.
constexpr std::uint64_t SHORT_SLICE_NS = 500'000;

/// Threads that take jobs by the `FairShare` of their addresses, so that a crowd of costly jobs waits behind its own.
/// - A job is charged the processor time that it took and the bytes that it says it moved.
/// - Posting a job or counting callers never waits for the choice of the next, which weighs every waiting address.
/// - Its light threads take only jobs likely to be small (`FairShare::LIGHT_TURN`), as their callers' last were or else
///   their addresses' lately, so that a small call never waits for a crowd's large ones to end; they wait idle rather
///   than take another.
/// - Of the bounded jobs, those that may wait inside for one shared thing (the database's writer), its other threads
///   run no more than its bound at once, so that while they wait the others still find threads; the light threads
///   take small ones as any other, so that a player's store does not wait for a crowd's large ones to be let in.
class FairPool {
public:
    /// Which addresses' jobs the light threads take.
    using IsLight = std::function<bool(const std::string&)>;

    /// `lightThreads` take the jobs of addresses that `isLight` names, and the others the rest; where it is empty, the
    /// light threads take the jobs likely to be small, and the others any. The others run `lowered`
    /// steps of niceness below the process, as a thread may without privilege. Level jobs go in `order`, and the
    /// address that has used clearly least as `lightest` says. Bounded jobs run `mostBounded` at once, where it is
    /// above 0.
    FairPool(int threads, std::size_t callers, FairShare::Seconds level, int lightThreads = 0, int lowered = 0,
             IsLight isLight = {}, FairShare::Order order = FairShare::Order::FIRST_COME,
             FairShare::Lightest lightest = FairShare::Lightest::AMONG_LEVEL, int mostBounded = 0)
        : _hasLight(lightThreads > 0),
          _lowered(lowered),
          _mostBounded(mostBounded),
          _isLight(std::move(isLight)),
          _share(callers, level, FairShare::GRACE, FairShare::AGING, FairShare::OVERDUE, order, lightest) {
        for (int made = 0; made < threads; ++made) _threads.emplace_back([this] { work(false); });
        for (int made = 0; made < lightThreads; ++made) _threads.emplace_back([this] { work(true); });
    }
    ~FairPool() { stop(); }
    FairPool(const FairPool&) = delete;
    FairPool& operator=(const FairPool&) = delete;

    /// The job gives the bytes that it has moved.
    using Job = std::function<std::size_t()>;
    /// What one caller's last job took, in seconds as the pool charges it (below 0 before its first), kept by the
    /// caller from one job to its next (a connection's): its next is weighed as it is likely to take, and not as its
    /// address's jobs took, as a carrier's address mixes its players' records with its slow readers' blocks.
    using LastTook = std::shared_ptr<std::atomic<double>>;
    static LastTook newCaller() { return std::make_shared<std::atomic<double>>(-1); }

    /// `holds`, `carriesOn` and `callers` as `FairShare::arrive` takes them; `lastTook`, where given, is the caller's.
    void post(const std::string& address, Job job, std::size_t holds = 0, bool carriesOn = false,
              FairShare::Callers callers = {}, LastTook lastTook = {}, bool isBounded = false);
    /// A job that goes before every other that waits, on the first thread that looks, past the bound and not charged
    /// to its address: one holding a turn that every other of its kind waits for (the database's lock), which it must
    /// take at once. What it took is its caller's `lastTook`, where given.
    void postFirst(Job job, LastTook lastTook = {});
    /// What each address holds now (its open connections, say), for the jobs posted without it. Set before any is
    /// posted.
    void countHolding(FairShare::Asking holding) { _holding = std::move(holding); }
    /// As `FairShare::recount`.
    void recount(const std::string& address, FairShare::Callers callers);

    /// The jobs of `address` that wait or are under way.
    std::size_t asking(const std::string& address);

    /// The jobs under way end; the others are dropped.
    void stop();

private:
    /// A job or a count of callers that has come, and not yet reached the share.
    struct Coming {
        std::string address;
        Job job;
        std::size_t holds = 0;
        bool carriesOn = false;
        FairShare::Callers callers;
        FairShare::Clock::time_point since;
        LastTook lastTook;
        bool isBounded = false;
    };
    struct Posted {
        Job job;
        LastTook lastTook;
        bool isBounded = false;
    };

    void work(bool isLight);
    /// Hands the share what has come, in the order in which it came. With `_lock`.
    void takeComing();

    /// Held for no more than a job's coming.
    std::mutex _comingLock;
    std::vector<Coming> _coming;
    /// Those of `postFirst`, with `_comingLock`.
    std::deque<Posted> _first;
    /// One for each job that has come, and one for each thread once the pool stops; a thread that finds no job that it
    /// may take (a light one took it) waits again.
    std::counting_semaphore<> _arrived{0};
    /// The same for the light threads, and one more for each job that ends, after which its address may be light.
    std::counting_semaphore<> _lightArrived{0};
    const bool _hasLight;
    const int _lowered;
    const int _mostBounded;
    const IsLight _isLight;
    FairShare::Asking _holding;
    std::mutex _lock;
    FairShare _share;
    std::unordered_map<FairShare::Ticket, Posted> _jobs;
    /// Bounded jobs under way on the threads that are not light, with `_lock`.
    int _boundedUnderWay = 0;
    /// With `_comingLock`.
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace server
