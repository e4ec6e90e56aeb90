// Honest transfers at a slow phone's pace, and a player's normal calls, beside crowds that upload at that pace.

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "HonestCallers.h"
#include "PaceCrowd.h"
#include "TlsCrowds.h"
#include "support/DelayingLink.h"

namespace server {
namespace {

using namespace honest;

/// Transfers side by side, each through a link of its own at the pace: a block stored and read back.
constexpr int TRANSFERS = 4;
constexpr std::size_t TRANSFER_BYTES = 512 << 10;
/// And through links at the poorest pace that a transfer is kept at.
constexpr int SLOW_TRANSFERS = 2;
constexpr std::size_t SLOW_PACE = 4 << 10;
constexpr std::size_t SLOW_TRANSFER_BYTES = 256 << 10;
/// A normal call that takes longer than this has failed its player.
constexpr auto NORMAL_WITHIN = 5s;
/// Between a player's normal calls.
constexpr auto NORMAL_PAUSE = 500ms;

/// Uploaders at `PACE`, each of whom gives up after a random part of its body when `GIVES_UP`.
template <int CONNECTIONS, int ADDRESSES, std::size_t PACE = PaceCrowd::PACE, bool GIVES_UP = false>
std::shared_ptr<Crowd> uploaders(const Stage& stage) {
    return std::make_shared<PaceCrowd>(stage.port, stage.tls != nullptr, CONNECTIONS, ADDRESSES, PACE, std::string(),
                                       GIVES_UP);
}

/// Readers at `PACE` of a stored 4 MB block.
template <int CONNECTIONS, int ADDRESSES, std::size_t PACE = PaceCrowd::PACE>
std::shared_ptr<Crowd> readers(const Stage& stage) {
    return std::make_shared<PaceCrowd>(stage.port, stage.tls != nullptr, CONNECTIONS, ADDRESSES, PACE,
                                       askForABlock(stage));
}

/// A crowd that lands all at once 8 s after the transfers have begun: well inside their uploads.
template <std::shared_ptr<Crowd> (*MAKE)(const Stage&)>
std::shared_ptr<Crowd> late(const Stage& stage) {
    return std::make_shared<LateCrowd>([&stage] { return MAKE(stage); }, CROWD_LANDS + 8s);
}

/// 100 uploaders and 100 readers at the pace, and 1,000 trickling heads (over TLS, each after its handshake), from
/// 100 addresses each.
std::shared_ptr<Crowd> mixed(const Stage& stage) {
    std::shared_ptr<Crowd> trickle = stage.tls
                                         ? std::shared_ptr<Crowd>(std::make_shared<TlsCrowd>(stage.port, 1000, 100))
                                         : std::make_shared<SlowCrowd>(stage.port);
    return std::make_shared<MixedCrowd>(
        std::vector<std::shared_ptr<Crowd>>{uploaders<100, 100>(stage), readers<100, 100>(stage), std::move(trickle)});
}

/// Each crowd is sent at the plain server and at the TLS one.
const CrowdKind PACE_CROWDS[] = {
    {.name = "alone"},
    {.name = "100from100", .make = uploaders<100, 100>},
    {.name = "1000from100", .make = uploaders<1000, 100>},
    {.name = "100from100atTwice", .make = uploaders<100, 100, 2 * PaceCrowd::PACE>},
    {.name = "1000from100atQuarter", .make = uploaders<1000, 100, PaceCrowd::PACE / 4>},
    {.name = "givingUp1000from100", .make = uploaders<1000, 100, PaceCrowd::PACE, true>},
    {.name = "late1000from100", .make = late<uploaders<1000, 100>>},
    {.name = "300from300", .make = uploaders<300, 300>},
    {.name = "1000from1000", .make = uploaders<1000, 1000>},
    {.name = "readers100from100", .make = readers<100, 100>},
    {.name = "readers100from100atQuarter", .make = readers<100, 100, PaceCrowd::PACE / 4>},
    {.name = "readers1000from100atQuarter", .make = readers<1000, 100, PaceCrowd::PACE / 4>},
    {.name = "mixed", .make = mixed},
};

/// A phone, the `made`th, through a link of its own at `pace` that reaches the server from 127.0.5.`made + 1`, logs in,
/// stores `bytes` and reads them back, byte for byte: on one keep-alive connection when `made` is even, each call on a
/// new one when odd.
void transfer(const Stage& stage, Tally& tally, std::size_t pace, std::size_t bytes, int made) {
    const auto takes = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes) / static_cast<double>(pace)));
    const platform::DelayingLink slow(stage.port, pace, made + 1, fmt::format("127.0.5.{}", made + 1));
    Caller player(slow.port(), stage.tls, "127.0.5.1", made % 2 == 0, 2 * takes + CALL_DEADLINE);
    auto sent = Clock::now();
    const Outcome login = player.logIn();
    tally.add(Clock::now() - sent, login);
    if (login != Outcome::ANSWERED) return tally.add({}, Outcome::UNTRIED);
    std::string record(bytes, '\0');
    std::ranges::generate(record, std::mt19937(made));
    sent = Clock::now();
    const Outcome outcome = player.storeAndReadBack(record);
    tally.add(Clock::now() - sent, outcome);
}

/// `TRANSFERS` players through links at the pace (16 kB/s, each piece held 100 to 300 ms) store `TRANSFER_BYTES` and
/// read it back, and `SLOW_TRANSFERS` through links at `SLOW_PACE` store `SLOW_TRANSFER_BYTES` (see `transfer`).
/// Meanwhile a player from 127.0.6.1, at full speed, logs in and then stores 1 kB and reads it back, over and over,
/// pausing `NORMAL_PAUSE` before each, until the transfers have ended. Counters: the transfers' (a call is the login,
/// or a block stored and read back, with twice the block's time on the link and 10 s more), those at `SLOW_PACE`
/// after `slow_`, the normal calls' after `normal_`, and those of them that took over `NORMAL_WITHIN`.
void honestPace(benchmark::State& state, const CrowdKind& kind) {
    besideCrowd(state, kind, [&](const Stage& stage) {
        Tally transfers, slowTransfers, normal;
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
        std::vector<std::thread> players;
        for (int made = 0; made < TRANSFERS; ++made)
            players.emplace_back([&, made] { transfer(stage, transfers, PaceCrowd::PACE, TRANSFER_BYTES, made); });
        for (int made = 0; made < SLOW_TRANSFERS; ++made) {
            players.emplace_back(
                [&, made] { transfer(stage, slowTransfers, SLOW_PACE, SLOW_TRANSFER_BYTES, TRANSFERS + made); });
        }
        for (std::thread& player : players) player.join();
        isDone = true;
        caller.join();
        transfers.report(state);
        slowTransfers.report(state, "slow_");
        normal.report(state, "normal_");
        state.counters["normal_over_5s"] = normal.slowerThan(NORMAL_WITHIN);
        return true;
    });
}

/// What a phone's link carries at what its owner calls 4 kB/s, a few bytes under, and the block that it reads so.
constexpr std::size_t UNDER_THE_PACE = 4'080;
constexpr std::size_t UNDER_THE_PACE_BYTES = 1 << 20;

/// 500 uploaders at the pace and 500 readers of the 4 MB block at a quarter of it, from 100 addresses each.
std::shared_ptr<Crowd> uploadersAndSlowReaders(const Stage& stage) {
    return std::make_shared<MixedCrowd>(
        std::vector<std::shared_ptr<Crowd>>{uploaders<500, 100>(stage), readers<500, 100, PaceCrowd::PACE / 4>(stage)});
}

/// Beside `uploadersAndSlowReaders`, a player from 127.0.5.1 logs in and stores `UNDER_THE_PACE_BYTES` at full speed,
/// and then reads them back through a link of its own at `UNDER_THE_PACE` (each piece held 100 to 300 ms), with twice
/// their time on it and 10 s more, some 4 minutes in all. Counters: the read's, and those of the crowd.
void honestUnderThePace(benchmark::State& state, bool isTls) {
    besideCrowd(state, {.isTls = isTls, .make = uploadersAndSlowReaders}, [&](const Stage& stage) {
        Caller storer(stage.port, stage.tls, "127.0.5.1", true);
        std::string record(UNDER_THE_PACE_BYTES, '\0');
        std::ranges::generate(record, std::mt19937(5));
        const Caller::Answer key =
            storer.logIn() == Outcome::ANSWERED ? storer.call("POST", "/_rest/appData", record) : Caller::Answer{};
        if (key.outcome != Outcome::ANSWERED || key.body.empty()) {
            state.SkipWithError("The login or the store was refused");
            return false;
        }
        const auto takes = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
            static_cast<double>(UNDER_THE_PACE_BYTES) / static_cast<double>(UNDER_THE_PACE)));
        const platform::DelayingLink slow(stage.port, UNDER_THE_PACE, 1, "127.0.5.2");
        Caller phone(slow.port(), stage.tls, "127.0.5.1", true, 2 * takes + CALL_DEADLINE);
        phone.logInAs(storer.token());
        Tally read;
        const auto sent = Clock::now();
        const Caller::Answer back = phone.call("GET", "/_rest/appData?key=" + key.body, "");
        read.add(Clock::now() - sent,
                 back.outcome == Outcome::ANSWERED && back.body != record ? Outcome::WRONG : back.outcome);
        read.report(state);
        return true;
    });
}

/// Uploads of 4 MB at the pace that end together, from 100 addresses, and the small calls around their end: from
/// `TOGETHER_CALLS_BEFORE` before it to `TOGETHER_CALLS_AFTER` after, each caller once each `TOGETHER_EVERY`. The
/// uploads' answers have `TOGETHER_ANSWERS_WITHIN` from the end.
constexpr int TOGETHER_UPLOADS = 1000;
constexpr auto TOGETHER_CALLS_BEFORE = 5s;
constexpr auto TOGETHER_CALLS_AFTER = 45s;
constexpr auto TOGETHER_EVERY = 200ms;
constexpr auto TOGETHER_ANSWERS_WITHIN = 120s;

/// Of 100 players, one an address, whose blocks are kept.
std::shared_ptr<Crowd> uploadsEndingTogether(const Stage& stage) {
    constexpr int ADDRESSES = 100;
    std::vector<std::string> players;
    for (int made = 0; made < ADDRESSES; ++made) {
        Caller player(stage.port, stage.tls, crowdAddress(made, ADDRESSES), false);
        if (player.logIn() != Outcome::ANSWERED) throw platform::Error("A crowd's login was refused");
        players.push_back(player.token());
    }
    return std::make_shared<PaceCrowd>(stage.port, stage.tls != nullptr, TOGETHER_UPLOADS, ADDRESSES, PaceCrowd::PACE,
                                       std::string(), false, std::move(players));
}

/// Beside `TOGETHER_UPLOADS` uploads of 4 MB, stored as 100 players from an address each, that end together
/// (`PaceCrowd`: 3 MB at four times the pace, then 1 MB at 16 kB/s, 64 s, so that the server meets at their end what
/// 256 s at the pace would bring it, in 112 s), the calls around their end: a player from 127.0.6.1, logged in with a 2
/// kB record stored just before, reads it back and stores another in turn on one keep-alive connection (`player_`), and
/// a fresh address, 127.0.3.1, makes a call on a new connection (`fresh_`). Counters: theirs, and of the uploads, those
/// `answered`, `refused` and `cut` once their bodies had gone whole, and the slowest answer from its body's end
/// (`answer_max_s`).
void honestTogether(benchmark::State& state, bool isTls) {
    besideCrowd(state, {.isTls = isTls, .make = uploadsEndingTogether}, [&](const Stage& stage, const Crowd* crowd) {
        const auto& uploads = static_cast<const PaceCrowd&>(*crowd);
        const auto from = uploads.bodiesEnd() - TOGETHER_CALLS_BEFORE,
                   until = uploads.bodiesEnd() + TOGETHER_CALLS_AFTER;
        // Idle until then, a kept connection would be cut for time.
        std::this_thread::sleep_until(from - 1s);
        Caller player(stage.port, stage.tls, "127.0.6.1", true);
        std::string record(2'000, 'r'), key;
        if (player.logIn() == Outcome::ANSWERED) {
            const Caller::Answer stored = player.call("POST", "/_rest/appData", record);
            if (stored.outcome == Outcome::ANSWERED) key = stored.body;
        }
        if (key.empty()) {
            state.SkipWithError("The player's login or first store was refused");
            return false;
        }
        Tally players, fresh;
        std::thread freshCalls([&] {
            for (auto next = from; next < until; next += TOGETHER_EVERY) {
                std::this_thread::sleep_until(next);
                callFresh(stage, fresh);
            }
        });
        for (int made = 0; Clock::now() < until; ++made) {
            std::this_thread::sleep_until(from + made * TOGETHER_EVERY);
            const auto sent = Clock::now();
            const Outcome outcome = player.readBackOrStore(record, key, made);
            players.add(Clock::now() - sent, outcome);
        }
        freshCalls.join();
        const auto answersEnd = uploads.bodiesEnd() + TOGETHER_ANSWERS_WITHIN;
        auto answers = uploads.answers();
        while (answers.answered + answers.refused + answers.cut < TOGETHER_UPLOADS && Clock::now() < answersEnd) {
            std::this_thread::sleep_for(100ms);
            answers = uploads.answers();
        }
        players.report(state, "player_");
        fresh.report(state, "fresh_");
        state.counters["answered"] = answers.answered;
        state.counters["refused"] = answers.refused;
        state.counters["cut"] = answers.cut;
        state.counters["answer_max_s"] = answers.slowestSeconds;
        return true;
    });
}

/// `honestPace/tls/1000from100`, say.
[[maybe_unused]] const bool ARE_REGISTERED = [] {
    for (const bool isTls : {false, true}) {
        benchmark::RegisterBenchmark(fmt::format("honestTogether/{}", isTls ? "tls" : "plain").c_str(),
                                     [isTls](benchmark::State& state) { honestTogether(state, isTls); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
        benchmark::RegisterBenchmark(fmt::format("honestUnderThePace/{}", isTls ? "tls" : "plain").c_str(),
                                     [isTls](benchmark::State& state) { honestUnderThePace(state, isTls); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
        for (CrowdKind kind : PACE_CROWDS) {
            kind.isTls = isTls;
            benchmark::RegisterBenchmark(fmt::format("honestPace/{}/{}", isTls ? "tls" : "plain", kind.name).c_str(),
                                         [kind](benchmark::State& state) { honestPace(state, kind); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace server
