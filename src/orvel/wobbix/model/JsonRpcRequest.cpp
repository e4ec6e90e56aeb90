#include "orvel/wobbix/model/JsonRpcRequest.h"

#include "orvel/util/StringUtil.h"
#include "platform/net/Url.h"

namespace orvel {
namespace {

std::string queryValueText(const Json& value) {
    if (value.is_string()) return value;
    return value.is_number_float() ? numberToString(value) : writeJson(value);
}

std::string queryText(const Json& query) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : query.items())
        pairs.push_back(percentEncode(key) + "=" + percentEncode(queryValueText(value)));
    return StringUtil::concat(pairs, "&");
}

}  // namespace

int& JsonRpcRequest::seqId() {
    struct Counter {
        int next = 0;
    };
    return single<Counter>().next;
}

std::string JsonRpcRequest::asJson() const {
    return writeJson({{"jsonrpc", jsonrpc}, {"id", id}, {"method", method}, {"params", params}});
}

HttpRequest JsonRpcRequest::toURLRequest(const std::string& endPoint) const {
    return {.url = endPoint,
            .method = "POST",
            .headers = {{"content-type", "application/json-rpc"}},
            .body = toBytes(asJson())};
}

RestMethod::RestMethod(std::string verb, std::string action, std::optional<Bytes> body, const Json& query,
                       std::string contentType, HttpHeaders headers)
    : JsonRpcRequest(std::move(verb), query),
      action(std::move(action)),
      data(std::move(body)),
      contentType(std::move(contentType)),
      headers(std::move(headers)) {}

HttpRequest RestMethod::toURLRequest(const std::string& endPoint) const {
    HttpRequest request{.url = endPoint, .method = method, .headers = headers, .body = data.value_or(Bytes())};
    if (!action.empty()) request.url += "/" + action;
    if (!param().is_null()) request.url += "?" + queryText(param());
    for (char& letter : request.method) letter = static_cast<char>(std::toupper(letter));
    if (!contentType.empty()) request.headers.push_back({"content-type", contentType});
    return request;
}

RestWithJsonRpcMethod::RestWithJsonRpcMethod(std::string verb, std::string action, std::optional<Bytes> body,
                                             const JsonRpcRequest* request, const Json& query, std::string contentType)
    : RestMethod(std::move(verb), std::move(action), std::move(body), query, std::move(contentType)) {
    if (request) headers.push_back({"X-JSON-RPC", request->asJson()});
}

}  // namespace orvel
