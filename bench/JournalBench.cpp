// The server's database under a long, steady stream of stores: how long its journal grows, and what a store costs.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "HonestCallers.h"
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

/// A player's small store straight into a backend, its shelf full of its last 100 records, and the read of it back
/// that follows, as the crowds of small writers make them: what a call costs the database's side, by the processor,
/// with no network between, and the journal's copy with it. `range(0)`: the record's bytes.
void smallStoreOnAFullShelf(benchmark::State& state) {
    const TemporaryDirectory files;
    Backend backend(files.path() / "server.db");
    const auto call = [&](std::string url, std::string method, std::string_view body, const std::string& token) {
        HttpRequest request{std::move(url), std::move(method), {}, toBytes(body)};
        if (!token.empty()) request.headers.push_back({"authorization", "OAuth " + token});
        return backend.answer(request, "127.0.0.1");
    };
    const auto login = call("_jsonrpc/account", "POST",
                            R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})", "");
    const std::string token = parseJson(asText(login.body), "login")["result"]["accessToken"].get<std::string>();
    const auto record = [&](int count) { return fmt::format("{:{}}", count, state.range(0)); };
    for (int made = 0; made < 100; ++made) call("_rest/appData", "POST", record(made), token);
    int count = 100;
    for ([[maybe_unused]] auto iteration : state) {
        const std::string stored = record(++count);
        const HttpResponse key = call("_rest/appData", "POST", stored, token);
        const HttpResponse back = call(fmt::format("_rest/appData?key={}", asText(key.body)), "GET", "", token);
        if (asText(back.body) != stored) state.SkipWithError("the record read back is not the one stored");
    }
}
BENCHMARK(smallStoreOnAFullShelf)->Arg(2'000)->Arg(20'000)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

/// A disk that writes the database's file at `bytesASecond` while SQLite writes it, whoever writes; its journal and the
/// rest are written as fast as the system takes them. Commits append to the journal, and only its copy writes the
/// file, so that the copy falls behind the commits as beside another program's writing of gigabytes.
class SlowFileDisk {
public:
    SlowFileDisk(const FilePath& file, double bytesASecond) {
        _file = std::filesystem::absolute(file);
        _secondsAByte = 1 / bytesASecond;
        for (const Call& call : CALLS) _unix->xSetSystemCall(_unix, call.name, call.slowed);
    }
    ~SlowFileDisk() {
        for (const Call& call : CALLS) _unix->xSetSystemCall(_unix, call.name, nullptr);
    }
    SlowFileDisk(const SlowFileDisk&) = delete;
    SlowFileDisk& operator=(const SlowFileDisk&) = delete;

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr slowed;
    };

    static void wait(int descriptor, std::size_t size) {
        char path[4096];
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
        if (length > 0 && FilePath(std::string(path, length)) == _file)
            std::this_thread::sleep_for(std::chrono::duration<double>(_secondsAByte * static_cast<double>(size)));
    }
    static ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
        wait(descriptor, size);
        return ::pwrite(descriptor, bytes, size, offset);
    }
    static ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
        wait(descriptor, size);
        return ::pwrite64(descriptor, bytes, size, offset);
    }

    static inline const Call CALLS[] = {
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&SlowFileDisk::pwrite)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&SlowFileDisk::pwrite64)},
    };
    static inline sqlite3_vfs* _unix = sqlite3_vfs_find(nullptr);
    static inline FilePath _file;
    static inline double _secondsAByte = 0;
};

/// A crowd of 64 players from 8 addresses (127.0.1.1 to .8) stores 20 kB each, over and over, through a server inside
/// the benchmark whose disk writes the database's file at `range(0)` MB/s: the commits outrun the journal's copy, and
/// past its bound (`Database::HELD_AT_PAGES`) the calls that may write wait for it. For 40 s from the crowd's coming, a
/// player from 127.0.6.1 reads its 2 kB record back and stores another in turn on one keep-alive connection, a call
/// each 0.2 s (`player_`), and a fresh address, 127.0.3.1, makes the game's first call, a small read, on a new
/// connection each 0.2 s (`fresh_`). Counters: theirs; the crowd's stores a second; of the waits for room in the
/// journal, how many (`room_waits`), the longest and the seconds during which any call waited (`held_s`); and the
/// journal's most.
void smallCallsBesideASlowDisk(benchmark::State& state) {
    using namespace honest;
    constexpr int CROWD = 64, ADDRESSES = 8;
    constexpr auto LASTS = 40s;
    openAllDescriptors();
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryDirectory files;
        const FilePath file = files.path() / "server.db";
        Backend backend(file, 1000);
        const HttpServer http(backend, {});
        const int port = portOf(http.url());
        const SlowFileDisk disk(file, static_cast<double>(state.range(0)) * 1e6);

        std::atomic<bool> isEnding = false;
        std::atomic<int> stores = 0;
        std::vector<std::jthread> crowd;
        for (int made = 0; made < CROWD; ++made) {
            crowd.emplace_back([&, made] {
                Caller player(port, nullptr, crowdAddress(made, ADDRESSES), true);
                if (player.logIn() != Outcome::ANSWERED) return;
                for (int count = 0; !isEnding; ++count) {
                    const std::string record = fmt::format("{:20000}", fmt::format("{}.{}", made, count));
                    if (player.call("POST", "/_rest/appData", record).outcome == Outcome::ANSWERED) ++stores;
                }
            });
        }
        Caller player(port, nullptr, "127.0.6.1", true);
        std::string record(2'000, 'r'), key;
        if (player.logIn() == Outcome::ANSWERED) {
            const Caller::Answer stored = player.call("POST", "/_rest/appData", record);
            if (stored.outcome == Outcome::ANSWERED) key = stored.body;
        }
        if (key.empty()) {
            isEnding = true;
            return state.SkipWithError("The player's login or first store was refused");
        }
        const auto journal = file.string() + "-wal";
        double most = 0;
        std::jthread looking([&] {
            while (!isEnding) {
                std::error_code missing;
                const std::uintmax_t size = std::filesystem::file_size(journal, missing);
                if (!missing) most = std::max(most, static_cast<double>(size) / (1 << 20));
                std::this_thread::sleep_for(10ms);
            }
        });
        const auto start = Clock::now(), until = start + LASTS;
        Tally players, fresh;
        std::jthread freshCalls([&] {
            for (auto next = start; next < until; next += 200ms) {
                std::this_thread::sleep_until(next);
                Caller newcomer(port, nullptr, "127.0.3.1", false);
                const auto sent = Clock::now();
                const Outcome outcome = newcomer.call("POST", FIRST_PATH, FIRST_CALL).outcome;
                fresh.add(Clock::now() - sent, outcome);
            }
        });
        for (int made = 0; Clock::now() < until; ++made) {
            std::this_thread::sleep_until(start + made * 200ms);
            const auto sent = Clock::now();
            const Outcome outcome = player.readBackOrStore(record, key, made);
            players.add(Clock::now() - sent, outcome);
        }
        freshCalls.join();
        const double lasted = std::chrono::duration<double>(Clock::now() - start).count();
        isEnding = true;
        crowd.clear();
        looking.join();
        state.SetIterationTime(lasted);
        players.report(state, "player_");
        fresh.report(state, "fresh_");
        const Database::RoomWaits waits = backend.roomWaitsInJournal();
        state.counters["stores_a_second"] = stores / lasted;
        state.counters["room_waits"] = waits.waits;
        state.counters["room_longest_s"] = waits.longest;
        state.counters["held_s"] = waits.held;
        state.counters["journal_most_MB"] = most;
    }
}
BENCHMARK(smallCallsBesideASlowDisk)->Arg(8)->Arg(32)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace server
