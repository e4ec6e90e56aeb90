#include "orvel/wobbix/rpc/WobbixRpc.h"

#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixConfig.h"
#include "orvel/wobbix/model/JsonRpcResponse.h"
#include "platform/core/Log.h"
#include "platform/io/Digest.h"

namespace orvel {
namespace {

constexpr std::size_t KEY_BYTES = 16;

struct RpcSwitches {
    bool debugMode = false;
    bool snsAutoReconnect = false;
};

struct SocialSignIn {
    int voidCode;
    std::string Person::* id;
    Future<Person> (Wobbix::*connect)(bool);
};

constexpr SocialSignIn SOCIAL_SIGN_INS[] = {
    {ErrorCode::INVALID_MIXI_AUTH, &Person::mixiId, &Wobbix::connectMixi},
    {ErrorCode::INVALID_TWITTER_AUTH, &Person::twitterId, &Wobbix::connectTwitter},
    {ErrorCode::INVALID_FACEBOOK_AUTH, &Person::facebookId, &Wobbix::connectFacebook},
};

std::string printed(const Json& value, bool isSecret) {
    return isSecret ? SECRET_MASK : writeJson(value);
}

void traceOutcome(int id, const Future<Json>& exchange, bool isSecret) {
    const auto trace = [id, start = Runtime::current().clock().now()](const std::string& outcome) {
        Log::debug("[{}] <== {} ({}ms)", id, outcome, Runtime::current().clock().now() - start);
    };
    exchange.then([=](const Json& result) { trace("JsonRpcResponse{result=" + printed(result, isSecret) + "}"); },
                  [=](const Failure& failure) {
                      const auto error = JsonRpcError::from(failure);
                      trace((isSecret ? JsonRpcError(error.code(), error.message(), SECRET_MASK) : error).toString());
                  });
}

}  // namespace

struct WobbixRpc::Call {
    int id;
    HttpRequest request;
    /// Empty unless DEBUG_MODE is on.
    std::string printedForm;
    Completer<Json> outcome;
};

std::string WobbixRpc::newKey() {
    return toHex(secureRandomBytes(KEY_BYTES));
}

bool& WobbixRpc::DEBUG_MODE() {
    return single<RpcSwitches>().debugMode;
}

bool& WobbixRpc::SNS_AUTO_RECONNECT() {
    return single<RpcSwitches>().snsAutoReconnect;
}

void WobbixRpc::attach(Wobbix* client, std::string_view prefix) {
    wobbix = client;
    endPoint = baseUrl().append(prefix) + name();
}

std::string WobbixRpc::baseUrl() const {
    return wobbix->jsonRpcBase();
}

Future<Json> WobbixRpc::post(const JsonRpcRequest& request) {
    return send(request, {.withAuth = false});
}

Future<Json> WobbixRpc::postWithAuth(const JsonRpcRequest& request) {
    return send(request, {});
}

Future<Json> WobbixRpc::send(const JsonRpcRequest& request, Policy policy) {
    if (!wobbix) return Futures::error<Json>(JsonRpcError::internal("The platform client has not been started"));
    Call call{request.id, request.toURLRequest(endPoint)};
    std::ranges::move(policy.headers, std::back_inserter(call.request.headers));
    // Every call is safe to send twice. Each carries a key, the same each time that it is sent, by which the server
    // does a write once: a backup, an app datum, a snapshot or a log record is kept once, a hand-over code sent again
    // replaces the first, which nobody heard, with no second backup, and a wrong code counts as one wrong try. Reads
    // and tracking change nothing; a name, a crystal record, a score, a clear and a finished hand-over are kept once
    // however often they come; a login keeps its key until its tokens have come, and sent again it is the same account;
    // a renewal sent again gives a fresh one in place of the one that nobody heard of; a code is redeemed again by the
    // device that redeemed it.
    if (!findHeader(call.request.headers, KEY_HEADER)) call.request.headers.push_back({KEY_HEADER, newKey()});
    call.request.isRepeatable = true;
    if (DEBUG_MODE()) {
        call.printedForm = fmt::format("JsonRpcRequest{{method={},params={}}}", request.method,
                                       printed(request.params, carriesSecrets()));
    }
    const Completer<Json> outcome = call.outcome;
    return outcome.wrap(sendUntilSettled(std::move(call), policy)).future();
}

Future<Json> WobbixRpc::sendUntilSettled(Call call, Policy policy) {
    while (true) {
        while (policy.withAuth && !wobbix->config().appTokens) co_await wobbix->connect();
        std::optional<JsonRpcError> refusal;
        try {
            co_return co_await sendOnce(call, policy.withAuth);
        } catch (const JsonRpcError& error) {
            refusal = error;
        }
        policy.retryCount = co_await handleError(*refusal, policy);
    }
}

Future<Json> WobbixRpc::sendOnce(const Call& call, bool withAuth) {
    HttpRequest request = call.request;
    if (withAuth) request.headers.push_back({"Authorization", "OAuth " + wobbix->config().appTokens->accessToken});
    const Future<Json> exchange = _post(std::move(request));
    if (DEBUG_MODE()) {
        Log::debug("[{}] ==> {}", call.id, call.printedForm);
        traceOutcome(call.id, exchange, carriesSecrets());
    }
    return exchange.onProgress([outcome = call.outcome](double ratio) {
        if (ratio < 1) outcome.setProgress(ratio);
    });
}

Future<int> WobbixRpc::handleError(JsonRpcError error, Policy policy) {
    if (policy.retryCount > 0) {
        switch (error.code()) {
            case ErrorCode::UNAUTHORIZED:
            case ErrorCode::INVALID_REFRESH_TOKEN:
                wobbix->config().dropTokens();
                wobbix->sigInvalidLogin.dispatch();
                break;
            case ErrorCode::INVALID_ACCESS_TOKEN:
            case ErrorCode::EXPIRED_ACCESS_TOKEN:
                if (!policy.renewsTokens) break;
                co_await renewTokens(error);
                co_return policy.retryCount - 1;
            case ErrorCode::INVALID_MIXI_AUTH:
            case ErrorCode::INVALID_TWITTER_AUTH:
            case ErrorCode::INVALID_FACEBOOK_AUTH: co_await reconnectSocialNetwork(error); co_return -1;
        }
    }
    co_return co_await Futures::failed<int>(error);
}

Future<> WobbixRpc::renewTokens(JsonRpcError error) {
    WobbixConfig& config = wobbix->config();
    if (error.code() == ErrorCode::INVALID_ACCESS_TOKEN && config.appTokens) {
        try {
            co_return config.storeTokens(co_await wobbix->account.getAppTokens(config.appTokens->accessToken));
        } catch (const JsonRpcError&) {  // The refresh token may still be good.
        }
    }
    if (!config.appTokens) co_await Futures::failed(error);
    try {
        config.storeTokens(co_await wobbix->account.refreshAppTokens(config.appTokens->refreshToken));
    } catch (const JsonRpcError& refusal) {
        if (refusal.isNoEntity()) config.dropTokens();
        throw;
    }
}

Future<> WobbixRpc::reconnectSocialNetwork(JsonRpcError error) {
    const SocialSignIn& network = *std::ranges::find(SOCIAL_SIGN_INS, error.code(), &SocialSignIn::voidCode);
    if (WobbixConfig& config = wobbix->config(); config.user) {
        (*config.user.*network.id).clear();
        config.save();
        try {
            if (SNS_AUTO_RECONNECT()) co_return void(co_await (wobbix->*network.connect)(false));
        } catch (const Error&) {  // The caller is told why its own call failed.
        }
    }
    co_await Futures::failed(error);
}

std::string WobbixRestAPI::parseString(const Json& reply) {
    return reply.is_string() ? reply.get<std::string>() : std::string(asText(parseOctetStream(reply)));
}

Bytes WobbixRestAPI::parseOctetStream(const Json& reply) {
    if (!reply.is_binary()) throw FormatError("The reply holds JSON where bytes were expected");
    return reply.get_binary();
}

Json WobbixRestAPI::readReply(const HttpResult& reply, Millis) const {
    const bool isRefused = reply.status < 200 || reply.status > 299;
    Json body;
    try {
        body = reply.contentType() == "application/json" ? parseJson(reply.text(), endPoint) : Json::binary(reply.data);
    } catch (const FormatError&) {
        if (!isRefused) throw;
    }
    const auto envelope = JsonRpcResponse::parse(body);
    const bool isEnvelope = envelope.jsonrpc == JsonRpcRequest::jsonrpc;
    if (isEnvelope && envelope.error) throw JsonRpcError(*envelope.error);
    if (isRefused) throw JsonRpcError::internal(reply.status);
    return isEnvelope && unwrapsEnvelope() ? envelope.resultOrThrow() : body;
}

std::string WobbixRestAPI::baseUrl() const {
    return wobbix->restBase();
}

}  // namespace orvel
