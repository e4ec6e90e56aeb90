#pragma once

#include "orvel/wobbix/model/JsonRpcError.h"
#include "orvel/wobbix/model/Record.h"

namespace orvel {

struct JsonRpcResponse {
    std::string jsonrpc;
    /// None when the reply has no such member; a null is a result.
    std::optional<Json> result;
    int id = 0;
    std::optional<JsonRpcError> error;

    /// Anything but an object gives an empty response.
    static JsonRpcResponse parse(const Json& reply) {
        JsonRpcResponse response{.jsonrpc = memberAs<std::string>(reply, "jsonrpc"), .id = memberAs<int>(reply, "id")};
        if (reply.contains("result")) response.result.emplace(reply["result"]);
        if (reply.contains("error") && !reply["error"].is_null()) response.error = JsonRpcError::parse(reply["error"]);
        return response;
    }

    /// Throws the error; a response that holds neither is an internal error.
    Json resultOrThrow() const {
        if (error) throw JsonRpcError(*error);
        if (!result) throw JsonRpcError::internal("The reply holds neither a result nor an error");
        return *result;
    }
};

}  // namespace orvel
