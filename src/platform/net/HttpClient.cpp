/*
 * Turns each request into an exchange that holds one transfer, and hands its outcome to the
 * listener from poll, never from within send. A registered route is tried first, then the install
 * directory, then the network pool, which is made on first use. Poll pumps the pool, reports
 * progress, delivers what is done and drops the exchanges whose transfer is null, the mark that
 * both delivery and cancelling leave.
 */
#include "platform/net/HttpClient.h"

#include <fmt/format.h>

#include <cstdlib>
#include <future>

#include "platform/core/WorkerThreads.h"
#include "platform/net/CurlPool.h"
#include "platform/net/Url.h"

namespace platform {
namespace {

/// A request that a function of this process answers: on the worker, or without one when the answer is taken.
class LocalTransfer : public HttpTransfer {
public:
    explicit LocalTransfer(std::function<HttpResponse()> answer, WorkerThreads* worker = nullptr) {
        if (worker) {
            const auto job = std::make_shared<std::packaged_task<HttpResponse()>>(std::move(answer));
            _response = job->get_future();
            worker->post([job] { (*job)(); });
        } else {
            _response = std::async(std::launch::deferred, std::move(answer));
        }
    }

    // A deferred future reports `deferred`, not `timeout`, so an answer without a worker counts as
    // done at once and is computed inside takeResponse, on the caller's thread.
    bool isDone() const override { return _response.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; }
    HttpResponse takeResponse() override { return _response.get(); }

private:
    std::future<HttpResponse> _response;
};

// "app:/a.png" gives "/a.png" and "a.png" gives itself; anything else with a colon gives nothing
// and is left to the network.
std::optional<std::string> installedFileName(const std::string& url) {
    constexpr std::string_view SCHEME = "app:";
    if (url.starts_with(SCHEME)) return url.substr(SCHEME.size());
    if (url.find(':') == url.npos) return url;
    return std::nullopt;
}

}  // namespace

struct HttpClient::Exchange : Binding {
    void cancel() override {
        transfer = nullptr;
        listener = {};
    }

    void reportProgress() {
        const auto ratio = transfer->progress();
        // lastRatio starts at 0, so a first ratio of 0 is not reported, nor is a repeated one:
        // 0.5, 0.5, 0.7 makes two calls.
        if (!ratio || std::exchange(lastRatio, *ratio) == *ratio) return;
        // Called through a copy, since the callback may cancel this exchange and so clear the
        // listener.
        if (const auto onProgress = listener.onProgress) onProgress(*ratio);
    }

    void deliver() {
        // Both are taken out first, so that the exchange is over before a callback runs, even one
        // that throws or cancels.
        const auto finished = std::move(transfer);
        const HttpListener hearing = std::exchange(listener, {});
        HttpResponse response;
        try {
            response = finished->takeResponse();
        } catch (const std::exception& error) {
            if (hearing.onError)
                hearing.onError(IoError(fmt::format("{}: {}", url.substr(0, url.find('?')), error.what())));
            return;
        }
        if (response.url.empty()) response.url = url;
        if (hearing.onResponse) hearing.onResponse(response);
    }

    std::string url;
    HttpListener listener;
    std::unique_ptr<HttpTransfer> transfer;  ///< null once it is over
    double lastRatio = 0;
};

HttpClient::HttpClient() {
    if (const char* file = std::getenv("SSL_CERT_FILE")) trustedCertificates = file;
    Runtime::current().sigPoll.add(this, &HttpClient::poll);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(const Owner* owner, HttpRequest request, HttpListener listener) {
    request.sentAt = Runtime::current().clock().now();
    const auto exchange = std::make_shared<Exchange>();
    exchange->url = request.url;
    exchange->listener = std::move(listener);
    exchange->transfer = begin(std::move(request));
    bindTo(owner, exchange);
    _exchanges.push_back(exchange);
}

void HttpClient::serve(std::string baseUrl, HttpHandler handler) {
    // The newest route goes in front and the first match wins, so a later route with a shorter
    // prefix hides an earlier, longer one.
    _routes.insert(_routes.begin(), {std::move(baseUrl), std::make_shared<HttpHandler>(std::move(handler))});
}

std::unique_ptr<HttpTransfer> HttpClient::begin(HttpRequest request) {
    for (const Route& route : _routes) {
        if (!request.url.starts_with(route.baseUrl)) continue;
        if (realTime && !_worker) _worker = std::make_unique<WorkerThreads>();
        return std::make_unique<LocalTransfer>(
            [handler = route.handler, request = std::move(request)] { return (*handler)(request); }, _worker.get());
    }
    if (const auto name = installedFileName(request.url)) {
        return std::make_unique<LocalTransfer>(
            [=] { return HttpResponse{.body = Files::read(Files::installed(*name))}; });
    }
    try {
        return beginOnNetwork(std::move(request));
    } catch (const IoError& error) {
        // A request that cannot start becomes a transfer that throws when taken, so its failure
        // reaches onError from poll.
        return std::make_unique<LocalTransfer>([error]() -> HttpResponse { throw error; });
    }
}

std::unique_ptr<HttpTransfer> HttpClient::beginOnNetwork(HttpRequest request) {
    if (offline) throw IoError("there is no network");
    const auto address = WebAddress::parse(request.url);
    if (address && address->host.ends_with(".invalid")) throw IoError("there is no such host");  // RFC 6761
    if (!_network) _network = std::make_unique<CurlPool>();
    return _network->begin(std::move(request), trustedCertificates);
}

void HttpClient::poll() {
    if (_exchanges.empty()) return;
    if (_network) _network->pump(realTime ? 0 : static_cast<int>(Runtime::FRAME_SECONDS * MILLIS_PER_SECOND));
    // Walks a copy, because a callback may send and so grow _exchanges; the new request waits for
    // the next poll.
    for (const auto exchanges = _exchanges; const auto& exchange : exchanges) {
        Runtime::current().guarded([&] {
            if (exchange->transfer) exchange->reportProgress();
            // Tested again, as the progress callback may have cancelled.
            if (exchange->transfer && exchange->transfer->isDone()) exchange->deliver();
        });
    }
    std::erase_if(_exchanges, [](const auto& exchange) { return !exchange->transfer; });
}

}  // namespace platform
