#pragma once

#include <optional>
#include <string>

#include "orvel/Prelude.h"
#include "platform/core/Json.h"
#include "platform/net/HttpMessage.h"

namespace orvel {

/// One JSON-RPC call: `JsonRpcRequest("getHistories", nullptr, 20)`. Dates travel as milliseconds.
class JsonRpcRequest {
public:
    static constexpr const char* jsonrpc = "2.0";

    template <class... Arguments>
    explicit JsonRpcRequest(std::string methodName, const Arguments&... arguments) : method(std::move(methodName)) {
        (params.push_back(Json(arguments)), ...);
    }
    virtual ~JsonRpcRequest() = default;

    std::string asJson() const;
    virtual HttpRequest toURLRequest(const std::string& endPoint) const;

    int id = seqId()++;
    std::string method;
    Json params = Json::array();

private:
    static int& seqId();
};

/// One REST call. Its `method` is the verb: "get", "post", "put" or "delete".
class RestMethod : public JsonRpcRequest {
public:
    static constexpr const char* OCTET_STREAM = "application/octet-stream";

    /// `query` is an object, as in `{{"code", true}}`, or null.
    RestMethod(std::string verb, std::string action, std::optional<Bytes> body = {}, const Json& query = nullptr,
               std::string contentType = OCTET_STREAM, HttpHeaders headers = {});

    const Json& param() const { return params.front(); }
    virtual bool isRestWithJsonRpcMethod() const { return false; }
    HttpRequest toURLRequest(const std::string& endPoint) const override;

    /// A path below the endpoint, already percent-encoded; may be empty.
    std::string action;
    std::optional<Bytes> data;
    std::string contentType;
    HttpHeaders headers;
};

/// A REST call that carries a JSON-RPC request in a header.
class RestWithJsonRpcMethod : public RestMethod {
public:
    RestWithJsonRpcMethod(std::string verb, std::string action, std::optional<Bytes> body = {},
                          const JsonRpcRequest* request = nullptr, const Json& query = nullptr,
                          std::string contentType = OCTET_STREAM);

    bool isRestWithJsonRpcMethod() const override { return true; }
};

}  // namespace orvel
