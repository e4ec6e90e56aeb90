#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

using HttpHeaders = std::vector<HttpHeader>;

/// The last header of that name, whatever its case.
std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    /// Bytes a second, as a phone's on a poor link goes: a transfer that goes at least this fast is not waiting.
    static constexpr double PACE = 4 << 10;

    /// An http or https address. "app:/name", or a name without a scheme, is a file of the install directory.
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    Bytes body;
    /// A transfer that has waited this long for the network is given up. It waits from its start, and each `PACE` that
    /// it sends (as the other end acknowledges it) or receives moves that on by a second, up to now: one that keeps
    /// moving at that pace goes on however long it takes, and one that stalls or trickles does not.
    double stallSeconds = 30;
    /// Filled in by the client: the device's clock, which an in-process server goes by.
    Millis sentAt = 0;
    /// Whether sending it twice does no harm, as a GET or a HEAD never does: then a request that gets no byte of an
    /// answer, its connection shut or reset first, is sent once more, on a new connection, and leaves at most twice
    /// whoever sends it. Any other leaves once; a request cut in its TLS handshake never left, and goes once more.
    bool isRepeatable = false;
};

struct HttpResponse {
    int status = 200;
    HttpHeaders headers;
    Bytes body;
    /// Filled in by the client: who answered, after redirects.
    std::string url;
};

/// Exactly one of the first two is called, at the start of a later frame. An error status is a response.
struct HttpListener {
    std::function<void(const HttpResponse&)> onResponse;
    /// An IoError that names the address, without its query.
    std::function<void(const Failure&)> onError;
    /// Received bytes over expected bytes, when the total is known.
    std::function<void(double)> onProgress;
};

/// Answers requests within the process. Throwing counts as a connection that failed.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

}  // namespace platform
