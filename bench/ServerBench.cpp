#include <benchmark/benchmark.h>
#include <httplib.h>

#include "server/HttpServer.h"

namespace server {
namespace {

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

}  // namespace
}  // namespace server
