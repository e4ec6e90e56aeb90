#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>

#include "server/FairPool.h"
#include "server/FairShare.h"

namespace server {
namespace {

/// A turn given and ended at a share that a crowd of small calls comes to from `state.range(0)` addresses in turn,
/// `state.range(1)` turns waiting at a time, 0.3 ms each: what giving each call its turn costs a worker or the lock.
void fairShareTurn(benchmark::State& state) {
    FairShare share;
    const auto addresses = static_cast<int>(state.range(0)), waiting = static_cast<int>(state.range(1));
    std::vector<std::string> names;
    for (int made = 0; made < addresses; ++made) names.push_back(fmt::format("10.0.{}.{}", made / 250, made % 250));
    auto now = FairShare::Clock::now();
    for (const std::string& name : names) {
        const FairShare::Ticket ticket = share.arrive(name, now);
        share.next(now);
        share.end(ticket, FairShare::Seconds(0.0003), now);
    }
    for (int made = 0; made < waiting; ++made) share.arrive(names[made], now);
    int next = waiting;
    for ([[maybe_unused]] auto iteration : state) {
        now += std::chrono::microseconds(250);
        const std::optional<FairShare::Ticket> ticket = share.next(now);
        share.end(*ticket, FairShare::Seconds(0.0003), now);
        share.arrive(names[next++ % addresses], now);
    }
}
BENCHMARK(fairShareTurn)->Args({1000, 10})->Args({1000, 1000})->Args({50, 50});

/// Jobs of no work, each posted once the last has ended, from 1,000 addresses in turn, to a pool of the server's
/// workers (four, two light, three at most that may wait at the lock): what a call's way to a worker and back costs
/// the process's processor, the wakings of the threads with it (and the poster's wait for the end), as a crowd whose
/// calls come one by one makes it.
void fairPoolJob(benchmark::State& state) {
    FairPool pool(4, FairShare::MOST_CALLERS, FairShare::LEVEL, 2, 0, {}, FairShare::Order::FIRST_COME,
                  FairShare::Lightest::GOES_FIRST, 3);
    std::vector<std::string> names;
    for (int made = 0; made < 1000; ++made) names.push_back(fmt::format("10.0.{}.{}", made / 250, made % 250));
    std::atomic<int> ended = 0;
    int posted = 0;
    for ([[maybe_unused]] auto iteration : state) {
        pool.post(names[posted % names.size()], [&ended] {
            ended.fetch_add(1);
            ended.notify_one();
            return std::size_t{0};
        });
        ++posted;
        for (int seen = ended.load(); seen < posted; seen = ended.load()) ended.wait(seen);
    }
}
BENCHMARK(fairPoolJob)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace server
