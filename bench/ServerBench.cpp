#include <benchmark/benchmark.h>
#include <httplib.h>

#include "ServerCrowds.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The clients stand for players on as many devices, who all come from the loopback address here.
constexpr int CLIENTS = 32;

struct RunningServer {
    TemporaryDirectory files;
    Backend backend{files.path() / "server.db", CLIENTS};
    HttpServer http{backend, {}};
};

std::optional<RunningServer> running;

/// Each client uploads a record of a real size and reads it back. The budget is 1,000 calls a second from 32 clients.
void uploadAndReadBack(benchmark::State& state) {
    const std::string& url = running->http.url();
    httplib::Client client(url.substr(0, url.size() - 1));
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto login = client.Post("/_jsonrpc/account",
                                   R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})", "text/plain");
    if (!login || login->status != 200) return state.SkipWithError("the login was refused");
    const std::string token = Json::parse(login->body)["result"]["accessToken"];
    client.set_default_headers({{"Authorization", "OAuth " + token}});

    int count = 0, failures = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::string record = std::string(20'000, 'x') + token + std::to_string(++count);
        const auto key = client.Post("/_rest/appData", record, "application/octet-stream");
        const auto stored = client.Get("/_rest/appData?key=" + (key ? key->body : ""));
        failures += !stored || stored->body != record;
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["failures"] = failures;
}
BENCHMARK(uploadAndReadBack)
    ->Setup([](const benchmark::State&) { running.emplace(); })
    ->Teardown([](const benchmark::State&) { running.reset(); })
    ->Threads(CLIENTS)
    ->Iterations(200)
    ->UseRealTime();

/// `call` once an iteration, one every 0.3 s; it says whether it was answered. The counters are in milliseconds.
template <class Call>
void timeCalls(benchmark::State& state, Call call) {
    std::vector<double> latencies;
    int failures = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        failures += !call();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        latencies.push_back(took.count() * 1000);
        std::this_thread::sleep_for(300ms);
    }
    std::ranges::sort(latencies);
    const auto percentile = [&](double share) {
        return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(share * latencies.size()))];
    };
    state.counters["p50_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = latencies.back();
    state.counters["failures"] = failures;
}

/// A call on a new connection from 127.0.0.1; one that waits 5 s has failed, and counts as this long.
bool plainCall(const std::string& url) {
    httplib::Client client(url);
    client.set_read_timeout(5s);
    const auto reply = client.Post("/_jsonrpc/jsonRpcTest", R"({"jsonrpc":"2.0","id":1,"method":"add","params":[1,2]})",
                                   "application/json");
    return reply && reply->status == 200;
}

/// Plain calls, each on a new connection from 127.0.0.1, to the server program while the crowd holds a thousand
/// connections from a hundred other addresses; for longer than the server's deadline, so that the crowd sees its
/// connections shut and opens them again. Each iteration is one call; the counters are in milliseconds.
void plainCallsBesideSlowClients(benchmark::State& state) {
    openAllDescriptors();
    const TemporaryDirectory files;
    const ServerProcess server(files.path() / "server.db", "", serverProgram());
    const SlowCrowd crowd(portOf(server.url));
    std::this_thread::sleep_for(SlowCrowd::EVERY);

    timeCalls(state, [&] { return plainCall(server.url); });
    state.counters["held"] = crowd.held();
    state.counters["reopened"] = crowd.reopened();
    state.counters["server_peak_MB"] = peakMegabytes(server.id());
}
BENCHMARK(plainCallsBesideSlowClients)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr std::string_view ADDING =
    "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nContent-Length: 54\r\n\r\n"
    R"({"jsonrpc":"2.0","id":1,"method":"add","params":[1,2]})";

bool tlsCall(const TlsServerProcess& tls) {
    return tls.client.exchange(tls.port, "127.0.0.1", ADDING, 5s).find(R"("result":3)") != std::string::npos;
}

/// TLS calls, each on a new connection from 127.0.0.1, while a crowd of TLS clients trickles (the first argument is
/// its connections, the second its addresses); for longer than the server's deadline, so that the whole crowd comes
/// back with new handshakes. The counters are in milliseconds.
void tlsCallsBesideATrickle(benchmark::State& state) {
    openAllDescriptors();
    const TlsServerProcess tls;
    const TlsCrowd crowd(tls.port, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::this_thread::sleep_for(TlsCrowd::EVERY);

    timeCalls(state, [&] { return tlsCall(tls); });
    state.counters["held"] = crowd.held();
    state.counters["reopened"] = crowd.reopened();
    state.counters["server_peak_MB"] = peakMegabytes(tls.server.id());
}
BENCHMARK(tlsCallsBesideATrickle)
    ->Args({1000, 100})
    ->Args({5000, 400})
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// TLS calls, as above, while 50 clients from as many addresses each connect, finish a handshake and close, over and
/// over.
void tlsCallsBesideHandshakeLoops(benchmark::State& state) {
    const TlsServerProcess tls;
    const HandshakeLoops loops(tls.client, tls.port, 50);
    std::this_thread::sleep_for(1s);

    timeCalls(state, [&] { return tlsCall(tls); });
    state.counters["handshakes"] = loops.handshakes();
    state.counters["server_peak_MB"] = peakMegabytes(tls.server.id());
}
BENCHMARK(tlsCallsBesideHandshakeLoops)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Plain calls, each on a new connection from 127.0.0.1, while a crowd asks for a stored block of 4 MB and never reads
/// it (the arguments are its connections, its addresses, and whether it opens a connection again when the server shuts
/// one). The counters are in milliseconds.
void plainCallsBesideSlowReaders(benchmark::State& state) {
    openAllDescriptors();
    const TemporaryDirectory files;
    const ServerProcess server(files.path() / "server.db", "", serverProgram());
    httplib::Client client(server.url);
    const auto login = client.Post("/_jsonrpc/account",
                                   R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})", "text/plain");
    if (!login || login->status != 200) return state.SkipWithError("the login was refused");
    const std::string authorization = "OAuth " + Json::parse(login->body)["result"]["accessToken"].get<std::string>();
    client.set_default_headers({{"Authorization", authorization}});
    const auto key = client.Post("/_rest/appData", std::string(4 << 20, 'x'), "application/octet-stream");
    if (!key || key->status != 200) return state.SkipWithError("the block was refused");
    const double stored = peakMegabytes(server.id());

    const SlowReaders readers(portOf(server.url), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                              state.range(2) != 0,
                              fmt::format("GET /_rest/appData?key={} HTTP/1.1\r\nHost: x\r\nAuthorization: {}\r\n\r\n",
                                          key->body, authorization));
    std::this_thread::sleep_for(1s);

    timeCalls(state, [&] { return plainCall(server.url); });
    state.counters["held"] = readers.held();
    state.counters["reopened"] = readers.reopened();
    state.counters["stored_peak_MB"] = stored;
    state.counters["server_peak_MB"] = peakMegabytes(server.id());
}
BENCHMARK(plainCallsBesideSlowReaders)
    ->Args({200, 20, 0})
    ->Args({800, 1, 0})
    ->Args({200, 20, 1})
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A TLS connection that is kept alive from one call to the next.
class KeptTlsConnection {
public:
    KeptTlsConnection(const TlsClient& client, int port, const std::string& address)
        : _socket(connectFrom(port, address)), _tls(client.open(_socket, 5s)) {}
    ~KeptTlsConnection() { close(_socket); }
    KeptTlsConnection(const KeptTlsConnection&) = delete;
    KeptTlsConnection& operator=(const KeptTlsConnection&) = delete;

    /// The body of the answer, when it is a 200.
    std::optional<std::string> call(const std::string& head, std::string_view body = {}) {
        if (!_tls) return std::nullopt;
        const std::string request = head + fmt::format("Content-Length: {}\r\n\r\n", body.size()) + std::string(body);
        if (SSL_write(_tls.get(), request.data(), static_cast<int>(request.size())) <= 0) return std::nullopt;
        std::string reply;
        std::size_t headEnds = std::string::npos, length = 0;
        char bytes[16 << 10];
        for (;;) {
            if (headEnds == std::string::npos && (headEnds = reply.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t field = reply.find("Content-Length: ");
                if (field == std::string::npos || field > headEnds) return std::nullopt;
                length = std::stoul(reply.substr(field + 16));
            }
            if (headEnds != std::string::npos && reply.size() >= headEnds + 4 + length) break;
            const int size = SSL_read(_tls.get(), bytes, sizeof bytes);
            if (size <= 0) return std::nullopt;
            reply.append(bytes, size);
        }
        if (!reply.starts_with("HTTP/1.1 200 ")) return std::nullopt;
        return reply.substr(headEnds + 4, length);
    }

private:
    int _socket;
    TlsClient::Secured _tls;
};

/// The upload benchmark's 32 clients over TLS, each on a connection of its own from 127.0.0.1, while a crowd of 1,000
/// slow handshakes from 100 addresses comes and goes (see `SlowHandshakes`), and beside them a TLS call on a new
/// connection from 127.0.0.6 every 0.3 s. The counters give the server's resident memory once the clients have logged
/// in and at its peak, the uploads' calls a second, and the TLS calls' latency in milliseconds.
void uploadsBesideSlowHandshakes(benchmark::State& state) {
    openAllDescriptors();
    const TemporaryDirectory files;
    const FilePath pem = TlsServerProcess::certified(files);
    const ServerProcess server(files.path() / "server.db",
                               fmt::format("--cert '{0}' --key '{0}' --logins-an-hour {1}", pem.string(), 2 * CLIENTS),
                               serverProgram());
    const int port = portOf(server.url);
    const TlsClient client;

    std::vector<std::unique_ptr<KeptTlsConnection>> uploaders;
    std::vector<std::string> authorizations;
    for (int made = 0; made < CLIENTS; ++made) {
        uploaders.push_back(std::make_unique<KeptTlsConnection>(client, port, "127.0.0.1"));
        const auto login = uploaders.back()->call("POST /_jsonrpc/account HTTP/1.1\r\nHost: x\r\n",
                                                  R"({"jsonrpc":"2.0","method":"publishTokens","params":["Velquin"]})");
        if (!login) return state.SkipWithError("a login was refused");
        authorizations.push_back("OAuth " + Json::parse(*login)["result"]["accessToken"].get<std::string>());
    }
    const double idle = residentMegabytes(server.id());

    // The uploads begin at once, for a connection that waits long counts against its address.
    std::atomic<bool> isEnding = false;
    std::atomic<int> calls = 0, failures = 0;
    std::vector<std::thread> uploading;
    const auto started = std::chrono::steady_clock::now();
    for (int made = 0; made < CLIENTS; ++made) {
        uploading.emplace_back([&, made] {
            const std::string with = "Host: x\r\nAuthorization: " + authorizations[made] + "\r\n";
            for (int count = 0; !isEnding;) {
                const std::string record = std::string(20'000, 'x') + authorizations[made] + std::to_string(++count);
                const auto key = uploaders[made]->call("POST /_rest/appData HTTP/1.1\r\n" + with, record);
                const auto stored =
                    uploaders[made]->call("GET /_rest/appData?key=" + key.value_or("") + " HTTP/1.1\r\n" + with);
                if (key && stored == record) {
                    calls += 2;
                    continue;
                }
                // A connection that the server has shut is opened again, as a player's client would.
                ++failures;
                uploaders[made] = std::make_unique<KeptTlsConnection>(client, port, "127.0.0.1");
            }
        });
    }

    const SlowHandshakes crowd(client.context(), port, 1000, 100);
    std::this_thread::sleep_for(2s);

    timeCalls(state, [&] {
        return client.exchange(port, "127.0.0.6", ADDING, 5s).find(R"("result":3)") != std::string::npos;
    });
    isEnding = true;
    for (std::thread& each : uploading) each.join();
    const std::chrono::duration<double> uploaded = std::chrono::steady_clock::now() - started;
    const double peak = peakMegabytes(server.id());
    state.counters["upload_calls_per_s"] = calls / uploaded.count();
    state.counters["upload_failures"] = failures.load();
    state.counters["handshakes"] = crowd.handshakes();
    state.counters["reopened"] = crowd.reopened();
    state.counters["server_idle_MB"] = idle;
    state.counters["server_peak_MB"] = peak;
    state.counters["peak_over_idle_MB"] = peak - idle;
}
BENCHMARK(uploadsBesideSlowHandshakes)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace server

namespace server {
namespace {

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
    bool isOpen() const { return _socket >= 0; }

    bool open() {
        _socket = connectFrom(_port, _address);
        if (_socket < 0) return false;
        const int yes = 1;
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const timeval waiting{.tv_sec = std::chrono::seconds(GIVES_UP_AFTER).count()};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &waiting, sizeof waiting);
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &waiting, sizeof waiting);
        if (!_tls) return true;
        _secured = _tls->open(_socket, GIVES_UP_AFTER).release();
        if (!_secured) drop();
        return isOpen();
    }

    void drop() {
        SSL_free(_secured);
        _secured = nullptr;
        if (_socket >= 0) close(_socket);
        _socket = -1;
    }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const long sent = _secured ? SSL_write(_secured, bytes.data(), static_cast<int>(bytes.size()))
                                       : ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    bool readMore() {
        char bytes[16 << 10];
        const long size = _secured ? SSL_read(_secured, bytes, sizeof bytes) : recv(_socket, bytes, sizeof bytes, 0);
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
    int _socket = -1;
    SSL* _secured = nullptr;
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
