#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/FairShare.h"

namespace server {

/// For a thread of the server: TLS writes to the socket itself, and a client that has gone must not end the process.
void ignoreBrokenPipes();

/// Threads that take jobs in turn, by the `FairShare` of the addresses that they are for, each job charged with the
/// processor time that it took and the bytes that it says it moved: a crowd of costly jobs from a few addresses waits
/// behind its own work, not the others'.
class FairPool {
public:
    FairPool(int threads, std::size_t callers, FairShare::Seconds level) : _share(callers, level) {
        for (int made = 0; made < threads; ++made) _threads.emplace_back([this] { work(); });
    }
    ~FairPool() { stop(); }
    FairPool(const FairPool&) = delete;
    FairPool& operator=(const FairPool&) = delete;

    /// The job gives the bytes that it has moved.
    using Job = std::function<std::size_t()>;

    /// `holds`, `carriesOn` and `callers` as `FairShare::arrive` takes them.
    void post(const std::string& address, Job job, std::size_t holds = 0, bool carriesOn = false,
              FairShare::Callers callers = {});
    /// As `FairShare::recount`.
    void recount(const std::string& address, FairShare::Callers callers);

    /// The jobs of `address` that wait or are under way.
    std::size_t asking(const std::string& address);

    /// The jobs under way end; the others are dropped.
    void stop();

private:
    void work();

    std::mutex _lock;
    std::condition_variable _arrived;
    FairShare _share;
    std::unordered_map<FairShare::Ticket, Job> _jobs;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace server
