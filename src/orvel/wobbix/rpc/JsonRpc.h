#pragma once

#include <string>

#include "orvel/async/Requests.h"
#include "orvel/wobbix/model/JsonRpcError.h"

namespace orvel {

/// The transport of one service: it sends a request and reads the reply.
class JsonRpc : public Owner {
public:
    virtual ~JsonRpc() = default;

    /// With the server's clock, from every JSON-RPC reply of every service.
    static Signal<Millis>& sigServerDate();

    /// The service's full URL.
    std::string endPoint;

protected:
    /// One exchange. It gives the reply's result, or fails with a JsonRpcError.
    Future<Json> _post(HttpRequest request);
    /// Gives the result, or throws. The reply came `elapsed` after the request was sent.
    virtual Json readReply(const HttpResult& reply, Millis elapsed) const;

    /// Follows `source` through `read`, and turns whatever goes wrong in either into a JsonRpcError.
    template <class T, class Read>
    auto readAs(const Future<T>& source, Read read) {
        using Result = std::invoke_result_t<Read, const T&>;
        const Completer<Result> outcome;
        const auto onError = [outcome](const Failure& failure) { outcome.completeError(JsonRpcError::from(failure)); };
        const auto onValue = [outcome, read, onError](const T& value) {
            std::optional<Result> result;
            try {
                result.emplace(read(value));
            } catch (const std::exception&) {
                return onError(Failure::current());
            }
            outcome.complete(std::move(*result));
        };
        source.onProgress([outcome](double ratio) { outcome.setProgress(ratio); }).then(this, onValue, onError);
        return outcome.future();
    }
};

}  // namespace orvel
