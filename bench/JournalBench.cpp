// The server's database under a long, steady stream of stores: how long its journal grows, and what a store costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "server/Backend.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// 32 players store 20 kB each, over and over, for `range(0)` seconds, straight into a backend inside the benchmark:
/// with no network between, the stores come as fast as the database takes them, which is the hardest case for its
/// journal. With `range(1)` each store carries a key of its own, as the game's client sends it, so that the server
/// keeps it to tell a repeat. The journal's file is looked at every 10 ms. Counters: stores a second, a store's p50,
/// p99 and most, the journal's most and its length at the end, and the database file's length.
void storesAgainstTheJournal(benchmark::State& state) {
    constexpr int PLAYERS = 32;
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryDirectory files;
        const FilePath file = files.path() / "server.db";
        const std::string journal = file.string() + "-wal";
        Backend backend(file, PLAYERS);
        const auto post = [&](const std::string& url, std::string_view body, const std::string& authorization,
                              const std::string& key = "") {
            HttpRequest request{url, "POST", {{"authorization", authorization}}, toBytes(body), 0, 0};
            if (!key.empty()) request.headers.push_back({"Idempotency-Key", key});
            return backend.answer(request, "127.0.0.1");
        };

        std::atomic<bool> isEnding = false;
        std::vector<std::vector<double>> took(PLAYERS);
        std::vector<std::thread> players;
        for (int made = 0; made < PLAYERS; ++made) {
            players.emplace_back([&, made] {
                const auto login =
                    post("_jsonrpc/account",
                         R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})", "");
                const std::string authorization =
                    "OAuth " + parseJson(asText(login.body), "login")["result"]["accessToken"].get<std::string>();
                for (int count = 0; !isEnding;) {
                    const std::string record = std::string(20'000, 'x') + fmt::format("{}.{}", made, ++count);
                    const auto start = std::chrono::steady_clock::now();
                    post("_rest/appData", record, authorization,
                         state.range(1) != 0 ? fmt::format("{:016}{:016}", made, count) : "");
                    took[made].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                }
            });
        }
        const auto bytes = [](const std::string& path) {
            std::error_code missing;
            const std::uintmax_t size = std::filesystem::file_size(path, missing);
            return missing ? 0 : static_cast<double>(size) / (1 << 20);
        };
        const auto start = std::chrono::steady_clock::now();
        double most = 0;
        while (std::chrono::steady_clock::now() < start + std::chrono::seconds(state.range(0))) {
            most = std::max(most, bytes(journal));
            std::this_thread::sleep_for(10ms);
        }
        isEnding = true;
        for (std::thread& player : players) player.join();
        const std::chrono::duration<double> lasted = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(lasted.count());

        std::vector<double> all;
        for (const auto& each : took) all.insert(all.end(), each.begin(), each.end());
        std::ranges::sort(all);
        const auto percentile = [&](double share) {
            return all.empty() ? 0 : all[std::min(all.size() - 1, static_cast<std::size_t>(share * all.size()))];
        };
        state.counters["stores_a_second"] = static_cast<double>(all.size()) / lasted.count();
        state.counters["store_p50_ms"] = percentile(0.5);
        state.counters["store_p99_ms"] = percentile(0.99);
        state.counters["store_max_ms"] = all.empty() ? 0 : all.back();
        state.counters["journal_most_MB"] = most;
        state.counters["journal_end_MB"] = bytes(journal);
        state.counters["database_MB"] = bytes(file);
    }
}
BENCHMARK(storesAgainstTheJournal)
    ->Args({60, 0})
    ->Args({60, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace server
