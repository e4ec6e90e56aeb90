#include <benchmark/benchmark.h>
#include <httplib.h>

#include "TlsCrowds.h"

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
