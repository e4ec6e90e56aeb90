// Honest transfers at a slow phone's pace, and a player's normal calls, beside crowds that upload at that pace.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "HonestCallers.h"
#include "PaceCrowd.h"
#include "support/DelayingLink.h"

namespace server {
namespace {

using namespace honest;

/// Transfers side by side, each through a link of its own at the pace: a block stored and read back.
constexpr int TRANSFERS = 4;
constexpr std::size_t TRANSFER_BYTES = 512 << 10;
/// A normal call that takes longer than this has failed its player.
constexpr auto NORMAL_WITHIN = 5s;
/// Between a player's normal calls.
constexpr auto NORMAL_PAUSE = 500ms;

template <int CONNECTIONS, int ADDRESSES, bool IS_TLS>
std::shared_ptr<Crowd> paceCrowd(const Stage& stage) {
    return std::make_shared<PaceCrowd>(stage.port, IS_TLS, CONNECTIONS, ADDRESSES);
}

const CrowdKind PACE_CROWDS[] = {
    {"alone", false, nullptr},
    {"100from100", false, paceCrowd<100, 100, false>},
    {"1000from100", false, paceCrowd<1000, 100, false>},
    {"alone", true, nullptr},
    {"100from100", true, paceCrowd<100, 100, true>},
    {"1000from100", true, paceCrowd<1000, 100, true>},
};

/// `TRANSFERS` players, each from 127.0.5.1 through a link of its own at the pace (16 kB/s, each piece held 100 to
/// 300 ms), log in, store `TRANSFER_BYTES` and read it back, byte for byte: the even ones on one keep-alive connection,
/// the odd ones each call on a new one. Meanwhile a player from 127.0.6.1, at full speed, logs in and then stores 1 kB
/// and reads it back, over and over, pausing `NORMAL_PAUSE` before each, until the transfers have ended. Counters: the
/// transfers' (a call is the login, or a block stored and read back, with twice the block's time on the link and 10 s
/// more), the normal calls' after `normal_`, and those of them that took over `NORMAL_WITHIN`.
void honestPace(benchmark::State& state, const CrowdKind& kind) {
    besideCrowd(state, kind, [&](const Stage& stage) {
        Tally transfers, normal;
        std::atomic<bool> isDone = false;
        std::thread caller([&] {
            Caller player(stage.port, stage.tls, "127.0.6.1", true);
            bool isLoggedIn = false;
            for (int count = 0; !isDone; ++count) {
                std::this_thread::sleep_for(NORMAL_PAUSE);
                const auto sent = Clock::now();
                Outcome outcome = isLoggedIn ? player.storeAndReadBack(fmt::format("{:1024}", count)) : player.logIn();
                isLoggedIn = isLoggedIn || outcome == Outcome::ANSWERED;
                normal.add(Clock::now() - sent, outcome);
            }
        });
        const auto takes = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(TRANSFER_BYTES) / static_cast<double>(PaceCrowd::PACE)));
        std::vector<std::thread> players;
        for (int made = 0; made < TRANSFERS; ++made) {
            players.emplace_back([&, made] {
                const platform::DelayingLink slow(stage.port, PaceCrowd::PACE, made + 1);
                Caller player(slow.port(), stage.tls, "127.0.5.1", made % 2 == 0, 2 * takes + CALL_DEADLINE);
                auto sent = Clock::now();
                const Outcome login = player.logIn();
                transfers.add(Clock::now() - sent, login);
                if (login != Outcome::ANSWERED) return transfers.add({}, Outcome::UNTRIED);
                std::string record(TRANSFER_BYTES, '\0');
                std::ranges::generate(record, std::mt19937(made));
                sent = Clock::now();
                const Outcome outcome = player.storeAndReadBack(record);
                transfers.add(Clock::now() - sent, outcome);
            });
        }
        for (std::thread& player : players) player.join();
        isDone = true;
        caller.join();
        transfers.report(state);
        normal.report(state, "normal_");
        state.counters["normal_over_5s"] = normal.slowerThan(NORMAL_WITHIN);
        return true;
    });
}

/// `honestPace/tls/1000from100`, say.
[[maybe_unused]] const bool ARE_REGISTERED = [] {
    for (const CrowdKind& kind : PACE_CROWDS) {
        benchmark::RegisterBenchmark(fmt::format("honestPace/{}/{}", kind.isTls ? "tls" : "plain", kind.name).c_str(),
                                     [&kind](benchmark::State& state) { honestPace(state, kind); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
}  // namespace server
