#pragma once

#include <vector>

#include "orvel/wobbix/model/JsonRpcRequest.h"
#include "orvel/wobbix/model/RecordsFwd.h"
#include "orvel/wobbix/rpc/JsonRpc.h"
#include "platform/core/Json.h"

namespace orvel {

class Wobbix;

/// The base of every JSON-RPC service. It logs in when needed, and renews the tokens when the server refuses them.
/// Every call fails with a JsonRpcError, also when its parser throws.
class WobbixRpc : public JsonRpc {
public:
    /// On: every call writes two lines of debug output.
    static bool& DEBUG_MODE();
    /// On: a social sign-in that has become void is done again, and the call repeated.
    static bool& SNS_AUTO_RECONNECT();

    /// The head that makes a call sent again the same call to the server: the login's, and each other call's.
    static constexpr const char* KEY_HEADER = "Idempotency-Key";
    /// 128 random bits, in hex.
    static std::string newKey();

    /// The last segment of the service's address.
    virtual std::string name() const = 0;
    /// Sets `wobbix` and `endPoint`: the client's base for this kind of service, then `prefix`, then the name.
    void attach(Wobbix* client, std::string_view prefix = "");

    /// Without the access token.
    Future<Json> post(const JsonRpcRequest& request);
    Future<Json> postWithAuth(const JsonRpcRequest& request);
    /// With the result passed through `parser`: `&Person::parse`, `listOf(…)`, `orNone(…)`.
    template <class Parser>
    auto post(const JsonRpcRequest& request, Parser parser) {
        return readAs(post(request), parser);
    }
    template <class Parser>
    auto postWithAuth(const JsonRpcRequest& request, Parser parser) {
        return readAs(postWithAuth(request), parser);
    }

    Wobbix* wobbix = nullptr;

protected:
    struct Policy {
        bool withAuth = true;
        /// How often the call may be sent again.
        int retryCount = 2;
        /// Off for the calls that renew the tokens themselves.
        bool renewsTokens = true;
        /// Go with the request each time that it is sent. Without a `KEY_HEADER`, the call gets a new key of its own.
        HttpHeaders headers;
    };

    Future<Json> send(const JsonRpcRequest& request, Policy policy);
    virtual std::string baseUrl() const;
    /// Whether params and results are kept out of the debug output.
    virtual bool carriesSecrets() const { return false; }

private:
    struct Call;

    Future<Json> sendUntilSettled(Call call, Policy policy);
    Future<Json> sendOnce(const Call& call, bool withAuth);
    /// Completes with the retries that are left when the call may be sent again; fails with what ends it otherwise.
    Future<int> handleError(JsonRpcError error, Policy policy);
    Future<> renewTokens(JsonRpcError error);
    Future<> reconnectSocialNetwork(JsonRpcError error);
};

/// The base of every REST service. A reply that is not JSON gives a binary value, for the two parsers here.
class WobbixRestAPI : public WobbixRpc {
public:
    static std::string parseString(const Json& reply);
    static Bytes parseOctetStream(const Json& reply);

protected:
    /// Whether a JSON-RPC envelope gives its result, and not itself.
    virtual bool unwrapsEnvelope() const { return false; }

    Json readReply(const HttpResult& reply, Millis elapsed) const override;
    std::string baseUrl() const override;
    bool carriesSecrets() const override { return true; }
};

/// The parser of a list whose elements pass through `parser`. Null is an empty list.
template <class Parser>
auto listOf(Parser parser) {
    return [parser](const Json& list) {
        if (!list.is_array() && !list.is_null()) throw FormatError("A list was expected");
        std::vector<decltype(parser(list))> values;
        for (const Json& element : list) values.push_back(parser(element));
        return values;
    };
}

/// The parser of a result that may be null.
template <class Parser>
auto orNone(Parser parser) {
    return [parser](const Json& result) { return result.is_null() ? std::nullopt : std::optional(parser(result)); };
}

}  // namespace orvel
