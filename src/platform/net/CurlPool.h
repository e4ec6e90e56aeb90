#pragma once

#include <memory>
#include <vector>

#include "platform/io/Files.h"
#include "platform/net/HttpTransfer.h"

namespace platform {

/// A connection's socket, and whether a request has gone on it: the next one goes on a kept connection.
struct CurlSocket {
    int socket;
    bool hasCarried = false;
};

/// The requests that are out on the network. It has to outlive its transfers.
class CurlPool {
public:
    CurlPool();
    CurlPool(const CurlPool&) = delete;
    ~CurlPool();

    /// Throws for a request that cannot be sent as it stands.
    std::unique_ptr<HttpTransfer> begin(HttpRequest request, const FilePath& trustedCertificates);
    /// Moves every transfer on; while any is under way, waits at most that long for news of it.
    void pump(int waitMillis);

private:
    void* _multi;
    /// The sockets of the connections that the transfers open, and keep for one another.
    std::vector<CurlSocket> _sockets;
};

}  // namespace platform
