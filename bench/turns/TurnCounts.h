#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

/// What `velquin-turns` counts of a server's database, in a file that the server maps and the runner reads.
struct TurnCounts {
    struct Durations {
        std::atomic<std::uint64_t> count, over1ms, over5ms, over20ms, microseconds, mostMicroseconds;

        void add(std::chrono::steady_clock::duration took) {
            const auto micros =
                static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(took).count());
            ++count;
            over1ms += micros > 1'000;
            over5ms += micros > 5'000;
            over20ms += micros > 20'000;
            microseconds += micros;
            for (std::uint64_t most = mostMicroseconds;
                 micros > most && !mostMicroseconds.compare_exchange_weak(most, micros);) {
            }
        }
    };

    /// Each transaction, from its BEGIN to the return of its COMMIT: a turn at the server's lock, less what its call
    /// does around it.
    Durations transactions;
    /// Each copy of the journal made apart from a commit, by the checkpoint's mode (passive, full, restart, truncate).
    Durations copies[4];
};
