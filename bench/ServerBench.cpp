#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "server/HttpServer.h"
#include "support/ServerProcess.h"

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

/// A crowd of clients that each open connections, send a byte of a request that never ends every two seconds, and
/// open a new connection whenever the server shuts one.
class SlowCrowd {
public:
    static constexpr int ADDRESSES = 100;
    static constexpr int CONNECTIONS_EACH = 10;
    static constexpr auto EVERY = 2s;

    explicit SlowCrowd(int port) : _port(port) {
        for (int made = 0; made < ADDRESSES * CONNECTIONS_EACH; ++made) _sockets.push_back(open(made));
        _thread = std::thread([this] { trickle(); });
    }
    ~SlowCrowd() {
        _isEnding = true;
        _thread.join();
        for (const int socket : _sockets) close(socket);
    }

    /// Those that the server holds, and those that it has shut since the crowd came.
    int held() const { return _held; }
    int reopened() const { return _reopened; }

private:
    /// The `made`th connection comes from 127.0.1.x or 127.0.2.x.
    int open(int made) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int address = made % ADDRESSES;
        sockaddr_in place{.sin_family = AF_INET};
        inet_pton(AF_INET, fmt::format("127.0.{}.{}", 1 + address / 50, 1 + address % 50).c_str(), &place.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&place), sizeof place);
        place.sin_port = htons(_port);
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place);
        send(socket, HEAD.data(), HEAD.size(), MSG_NOSIGNAL);
        return socket;
    }

    static bool isShut(int socket) {
        pollfd waiting{.fd = socket, .events = POLLIN};
        char byte;
        return poll(&waiting, 1, 0) > 0 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
    }

    /// The connections take their turns evenly over the two seconds.
    void trickle() {
        const auto step = std::chrono::duration_cast<std::chrono::microseconds>(EVERY) / _sockets.size();
        auto next = std::chrono::steady_clock::now();
        for (std::size_t turn = 0; !_isEnding; ++turn) {
            int& socket = _sockets[turn % _sockets.size()];
            if (isShut(socket)) {
                close(socket);
                socket = open(static_cast<int>(turn % _sockets.size()));
                ++_reopened;
            } else {
                send(socket, "a", 1, MSG_NOSIGNAL);
            }
            if (turn % _sockets.size() == _sockets.size() - 1) {
                _held = static_cast<int>(std::ranges::count_if(_sockets, [](int each) { return !isShut(each); }));
            }
            std::this_thread::sleep_until(next += step);
        }
    }

    static constexpr std::string_view HEAD = "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nX-Wait: ";

    int _port;
    std::vector<int> _sockets;
    std::atomic<int> _held = 0, _reopened = 0;
    std::atomic<bool> _isEnding = false;
    std::thread _thread;
};

/// The server's peak resident memory, in MB.
double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Plain calls, each on a new connection from 127.0.0.1, to the server program while the crowd holds a thousand
/// connections from a hundred other addresses; for longer than the server's deadline, so that the crowd sees its
/// connections shut and opens them again. Each iteration is one call; the counters are in milliseconds.
void plainCallsBesideSlowClients(benchmark::State& state) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    const TemporaryDirectory files;
    const ServerProcess server(files.path() / "server.db");
    const SlowCrowd crowd(std::stoi(server.url.substr(server.url.rfind(':') + 1)));
    std::this_thread::sleep_for(SlowCrowd::EVERY);

    std::vector<double> latencies;
    int failures = 0;
    for ([[maybe_unused]] auto iteration : state) {
        httplib::Client client(server.url);
        // A call that waits longer has failed: it counts as this long.
        client.set_read_timeout(5s);
        const auto start = std::chrono::steady_clock::now();
        const auto reply = client.Post("/_jsonrpc/jsonRpcTest",
                                       R"({"jsonrpc":"2.0","id":1,"method":"add","params":[1,2]})", "application/json");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        failures += !reply || reply->status != 200;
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
    state.counters["held"] = crowd.held();
    state.counters["reopened"] = crowd.reopened();
    state.counters["server_peak_MB"] = peakMegabytes(server.id());
}
BENCHMARK(plainCallsBesideSlowClients)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace server
