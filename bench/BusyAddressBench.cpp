#include <benchmark/benchmark.h>

#include "TlsCrowds.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A player's keep-alive connection, plain or over TLS, that sends one request at a time and reads its whole answer;
/// it gives up when the server sends nothing for 5 s.
class Player {
public:
    static constexpr auto GIVES_UP_AFTER = 5s;

    Player(int port, const TlsClient* tls, std::string address = "127.0.0.1")
        : _port(port), _tls(tls), _address(std::move(address)) {}
    ~Player() { drop(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The answer's body, or none when the connection failed; the next call opens a new one.
    std::optional<std::string> call(std::string_view method, std::string_view target, std::string_view body) {
        if (!isOpen() && !open()) return std::nullopt;
        std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n{}\r\n", method, target,
                                          body.size(), _authorization);
        request += body;
        std::string answer;
        if (!send(request) || !receive(answer)) {
            drop();
            return std::nullopt;
        }
        return answer;
    }

    void authorize(const std::string& token) { _authorization = "Authorization: OAuth " + token + "\r\n"; }

private:
    bool isOpen() const { return _connection.isOpen(); }

    bool open() {
        _connection.socket = connectFrom(_port, _address);
        if (_connection.socket < 0) return false;
        const int yes = 1;
        setsockopt(_connection.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const timeval waiting{.tv_sec = std::chrono::seconds(GIVES_UP_AFTER).count()};
        setsockopt(_connection.socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
        setsockopt(_connection.socket, SOL_SOCKET, SO_SNDTIMEO, &waiting, sizeof waiting);
        if (!_tls) return true;
        _connection.tls = _tls->open(_connection.socket, GIVES_UP_AFTER).release();
        if (!_connection.tls) drop();
        return isOpen();
    }

    void drop() { _connection.drop(); }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const long sent = _connection.sendSome(bytes);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    bool readMore() {
        char bytes[16 << 10];
        const long size = _connection.receiveSome(bytes, sizeof bytes);
        if (size <= 0) return false;
        _received.append(bytes, size);
        return true;
    }

    /// One answer of status 200, whose length its head gives.
    bool receive(std::string& body) {
        std::size_t headEnd = 0;
        while ((headEnd = _received.find("\r\n\r\n")) == std::string::npos) {
            if (!readMore()) return false;
        }
        const std::string head = _received.substr(0, headEnd);
        const std::size_t length = head.find("Content-Length: ");
        if (!head.starts_with("HTTP/1.1 200") || length == std::string::npos) return false;
        const std::size_t size = std::stoul(head.substr(length + 16));
        while (_received.size() < headEnd + 4 + size) {
            if (!readMore()) return false;
        }
        body = _received.substr(headEnd + 4, size);
        _received.erase(0, headEnd + 4 + size);
        return true;
    }

    int _port;
    const TlsClient* _tls;
    std::string _address;
    ClientSocket _connection;
    std::string _authorization;
    std::string _received;
};

/// Latencies in milliseconds, and the calls that failed.
struct Calls {
    std::mutex lock;
    std::vector<double> took;
    int failures = 0;

    void add(std::chrono::steady_clock::duration latency, bool isAnswered) {
        const std::scoped_lock locked(lock);
        took.push_back(std::chrono::duration<double, std::milli>(latency).count());
        failures += !isAnswered;
    }

    /// As counters named `prefix` and what they are.
    void report(benchmark::State& state, const std::string& prefix) {
        std::ranges::sort(took);
        const auto percentile = [&](double share) {
            return took.empty() ? 0 : took[std::min(took.size() - 1, static_cast<std::size_t>(share * took.size()))];
        };
        state.counters[prefix + "calls"] = static_cast<double>(took.size());
        state.counters[prefix + "p50_ms"] = percentile(0.5);
        state.counters[prefix + "p99_ms"] = percentile(0.99);
        state.counters[prefix + "max_ms"] = took.empty() ? 0 : took.back();
        state.counters[prefix + "failures"] = failures;
    }
};

/// 32 players behind one address, as behind the router of one house or café: each logs in on its own keep-alive
/// connection, then stores 20 kB and reads it back, over and over, until `until`. Every call is timed from its sending,
/// the login's included; one that is not answered within 5 s has failed.
class BusyAddress {
public:
    static constexpr int PLAYERS = 32;

    BusyAddress(int port, const TlsClient* tls, std::chrono::steady_clock::time_point until) {
        for (int made = 0; made < PLAYERS; ++made) {
            _players.emplace_back([this, port, tls, until, made] { play(port, tls, until, made); });
        }
    }
    ~BusyAddress() { wait(); }

    void wait() {
        for (std::thread& player : _players) {
            if (player.joinable()) player.join();
        }
    }

    Calls calls;

private:
    void play(int port, const TlsClient* tls, std::chrono::steady_clock::time_point until, int made) {
        Player player(port, tls);
        const auto timed = [&](std::string_view method, std::string_view target, std::string_view body) {
            const auto start = std::chrono::steady_clock::now();
            auto answer = player.call(method, target, body);
            calls.add(std::chrono::steady_clock::now() - start, answer.has_value());
            return answer;
        };
        std::string token;
        while (token.empty() && std::chrono::steady_clock::now() < until) {
            const auto login = timed("POST", "/_jsonrpc/account",
                                     R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})");
            if (login) token = Json::parse(*login)["result"]["accessToken"].get<std::string>();
        }
        player.authorize(token);
        for (int count = 0; std::chrono::steady_clock::now() < until;) {
            const std::string record = std::string(20'000, 'x') + fmt::format("{}.{}", made, ++count);
            const auto key = timed("POST", "/_rest/appData", record);
            if (key) timed("GET", "/_rest/appData?key=" + *key, "");
        }
    }

    std::vector<std::thread> _players;
};

/// A plain call on a new connection from an address of its own, 127.0.3.1, one every 0.3 s until `until`, the first
/// sent at once.
class FreshAddress {
public:
    FreshAddress(int port, const TlsClient* tls, std::chrono::steady_clock::time_point until)
        : _caller([this, port, tls, until] {
              while (std::chrono::steady_clock::now() < until) {
                  const auto start = std::chrono::steady_clock::now();
                  const bool isAnswered = call(port, tls);
                  const auto took = std::chrono::steady_clock::now() - start;
                  if (first < 0) first = std::chrono::duration<double, std::milli>(took).count();
                  calls.add(took, isAnswered);
                  std::this_thread::sleep_until(start + 300ms);
              }
          }) {}

    static bool call(int port, const TlsClient* tls) {
        Player caller(port, tls, "127.0.3.1");
        // The game's first call as it starts, a small read.
        const auto answer =
            caller.call("POST", "/_jsonrpc/applications",
                        R"({"jsonrpc":"2.0","id":1,"method":"getApplicationWithoutTx","params":["Velquin"]})");
        return answer && answer->find(R"("id":"Velquin")") != std::string::npos;
    }

    void wait() { _caller.join(); }

    Calls calls;
    /// The first call's latency in milliseconds, sent as the crowd lands.
    double first = -1;

private:
    std::thread _caller;
};

/// How long the busy address plays beside a crowd.
constexpr auto BUSY_FOR = 12s;

/// The busy address and a fresh one beside the crowd that `makeCrowd` makes, all three starting together, so that the
/// first calls are sent while the crowd lands. Counters: the busy address's calls a second, its calls' latencies and
/// failures ("busy_"), the fresh address's ("fresh_", its first call's among them), what the crowd held and opened
/// again, and the server's peak.
template <class MakeCrowd>
void busyAddressBeside(benchmark::State& state, const ServerProcess& server, const TlsClient* tls,
                       MakeCrowd makeCrowd) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto until = start + BUSY_FOR;
        // Shared, so that it ends as what it is.
        std::shared_ptr<Crowd> crowd;
        std::thread landing([&] { crowd = makeCrowd(); });
        BusyAddress busy(portOf(server.url), tls, until);
        FreshAddress fresh(portOf(server.url), tls, until);
        busy.wait();
        landing.join();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        state.counters["busy_calls_a_second"] =
            static_cast<double>(busy.calls.took.size()) / std::chrono::duration<double>(BUSY_FOR).count();
        busy.calls.report(state, "busy_");
        fresh.wait();
        fresh.calls.report(state, "fresh_");
        state.counters["fresh_first_ms"] = fresh.first;
        if (crowd) {
            state.counters["held"] = crowd->held();
            state.counters["reopened"] = crowd->reopened();
        }
        state.counters["server_peak_MB"] = peakMegabytes(server.id());
    }
}

constexpr std::string_view MANY_LOGINS = "--logins-an-hour 100000";

/// The busy address over plain HTTP, alone (0) or beside 200 readers of a 4 MB block at 1 kB a second and 200 that
/// drop it and ask again, from 40 addresses (1).
void busyAddressBesideLargeReaders(benchmark::State& state) {
    openAllDescriptors();
    const TemporaryDirectory files;
    const ServerProcess server(files.path() / "server.db", std::string(MANY_LOGINS), serverProgram());
    Player storer(portOf(server.url), nullptr, "127.0.4.1");
    const auto login =
        storer.call("POST", "/_jsonrpc/account", R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})");
    if (!login) return state.SkipWithError("the login was refused");
    const std::string token = Json::parse(*login)["result"]["accessToken"];
    storer.authorize(token);
    const auto key = storer.call("POST", "/_rest/appData", std::string(4 << 20, 'x'));
    if (!key) return state.SkipWithError("the block was refused");
    const std::string asking =
        fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: OAuth {}\r\n\r\n", *key, token);
    const bool isCrowded = state.range(0) != 0;
    busyAddressBeside(state, server, nullptr, [&]() -> std::shared_ptr<Crowd> {
        if (!isCrowded) return nullptr;
        return std::make_shared<LargeReaders>(portOf(server.url), 400, 40, asking);
    });
}
BENCHMARK(busyAddressBesideLargeReaders)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// The busy address over TLS, alone (0), beside 1,000 slow handshakes from 100 addresses (1), beside 5,000 TLS
/// connections from 400 addresses that trickle (2), or beside 5,000 connections from 400 addresses whose hellos the
/// server has to ask again (3).
void busyAddressBesideTlsCrowds(benchmark::State& state) {
    openAllDescriptors();
    const TlsServerProcess tls;
    busyAddressBeside(state, tls.server, &tls.client, [&]() -> std::shared_ptr<Crowd> {
        switch (state.range(0)) {
            case 1: return std::make_shared<SlowHandshakes>(tls.client.context(), tls.port, 1000, 100, 100ms);
            case 2: return std::make_shared<TlsCrowd>(tls.port, 5000, 400);
            case 3: return std::make_shared<RetriedHellos>(tls.port, 5000, 400);
            default: return nullptr;
        }
    });
}
BENCHMARK(busyAddressBesideTlsCrowds)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

/// A stored block of 4 MB, and the request that asks for it, on a server program of its own.
struct StoredBlock {
    TemporaryDirectory files;
    ServerProcess server{files.path() / "server.db", "", serverProgram()};
    std::string asking;

    /// Empty when the server refused it.
    StoredBlock() {
        Player storer(portOf(server.url), nullptr, "127.0.4.1");
        const auto login = storer.call("POST", "/_jsonrpc/account",
                                       R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})");
        if (!login) return;
        const std::string token = Json::parse(*login)["result"]["accessToken"];
        storer.authorize(token);
        const auto key = storer.call("POST", "/_rest/appData", std::string(4 << 20, 'x'));
        if (!key) return;
        asking = fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: OAuth {}\r\n\r\n", *key,
                             token);
    }
};

/// 200 requests for a stored block of 4 MB arrive at once from 20 addresses and are never read. The moment the last of
/// them has been sent, a fresh address sends its first plain call, and then one every 0.1 s for 3 s, each on a new
/// connection, as a player meets the server just after such a burst. Each iteration is a server of its own. Counters:
/// the first call's latency in each iteration (its most and median), and all calls'.
void firstCallAfterABurst(benchmark::State& state) {
    openAllDescriptors();
    Calls first, all;
    for ([[maybe_unused]] auto iteration : state) {
        const StoredBlock block;
        if (block.asking.empty()) return state.SkipWithError("the block was refused");
        const auto start = std::chrono::steady_clock::now();
        // Every request has been sent once it stands.
        const SlowReaders burst(portOf(block.server.url), 200, 20, false, block.asking);
        for (int made = 0; made < 30; ++made) {
            const auto sent = std::chrono::steady_clock::now();
            const bool isAnswered = FreshAddress::call(portOf(block.server.url), nullptr);
            const auto took = std::chrono::steady_clock::now() - sent;
            all.add(took, isAnswered);
            if (made == 0) first.add(took, isAnswered);
            std::this_thread::sleep_until(sent + 100ms);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["server_peak_MB"] =
            std::max(state.counters["server_peak_MB"].value, peakMegabytes(block.server.id()));
    }
    first.report(state, "first_");
    all.report(state, "all_");
}
BENCHMARK(firstCallAfterABurst)->Iterations(9)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace server
