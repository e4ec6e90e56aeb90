/*
 * Sends an HTTP request, times it, and reads the reply as a JSON-RPC result or an error. On the
 * way it announces the server's clock through one signal that all services share.
 */
#include "orvel/wobbix/rpc/JsonRpc.h"

#include <charconv>

#include "orvel/wobbix/model/JsonRpcResponse.h"

namespace orvel {
namespace {

std::optional<Millis> serverDateOf(const HttpResult& reply) {
    const std::string text = findHeader(reply.responseHeaders, "x-zorvek-date").value_or("");
    double date = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), date);
    // from_chars stops at the first character it cannot use, so "12.5" passes and "12x" does not.
    // An empty text sets an error, and isfinite refuses "inf" and "nan", which from_chars accepts.
    const bool isNumber = error == std::errc() && *rest == '\0' && std::isfinite(date);
    return isNumber ? std::optional(toMillis(date)) : std::nullopt;
}

}  // namespace

Signal<Millis>& JsonRpc::sigServerDate() {
    struct ServerClock {
        Signal<Millis> sigDate;
    };
    return single<ServerClock>().sigDate;
}

Future<Json> JsonRpc::_post(HttpRequest request) {
    const Millis start = Runtime::current().clock().now();
    return readAs(Requests::urlRequest2(std::move(request)), [this, start](const HttpResult& reply) {
        return readReply(reply, Runtime::current().clock().now() - start);
    });
}

Json JsonRpc::readReply(const HttpResult& reply, Millis elapsed) const {
    // The header is taken as written halfway through the exchange: a date of 1000 with 80 elapsed
    // is announced as 1040. This precedes the parsing, so an error reply gives the clock too.
    if (const auto date = serverDateOf(reply)) sigServerDate().dispatch(*date + elapsed / 2);
    return JsonRpcResponse::parse(parseJson(reply.text(), endPoint)).resultOrThrow();
}

}  // namespace orvel
