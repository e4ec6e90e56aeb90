#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/net/HttpMessage.h"

namespace platform {

class CurlPool;
class HttpTransfer;
class WorkerThreads;

/// The run's web requests. Certificates are checked, and plain HTTP goes to this machine only.
class HttpClient : public Owner {
public:
    HttpClient();
    ~HttpClient();

    static HttpClient& current() { return single<HttpClient>(); }

    /// Never answers within the call. The request is dropped when its owner (or, without one, the run) ends.
    void send(const Owner* owner, HttpRequest request, HttpListener listener);
    /// From now on `handler` answers every URL that begins with `baseUrl`, one request at a time.
    void serve(std::string baseUrl, HttpHandler handler);
    bool isIdle() const { return _exchanges.empty(); }

    /// On in the window: handlers run on a thread of their own, and no frame waits for anything.
    /// Off on a virtual clock: handlers answer at the start of the next frame, and while a request is out on the
    /// network a frame lasts its real time.
    bool realTime = false;
    /// Fails every request that would need the network.
    bool offline = false;
    /// A PEM file to trust in place of the system's certificates; SSL_CERT_FILE unless set.
    FilePath trustedCertificates;

private:
    struct Exchange;
    struct Route {
        std::string baseUrl;
        std::shared_ptr<HttpHandler> handler;
    };

    std::unique_ptr<HttpTransfer> begin(HttpRequest request);
    std::unique_ptr<HttpTransfer> beginOnNetwork(HttpRequest request);
    void poll();

    std::vector<Route> _routes;
    std::unique_ptr<WorkerThreads> _worker;
    std::unique_ptr<CurlPool> _network;
    std::vector<std::shared_ptr<Exchange>> _exchanges;
};

}  // namespace platform
