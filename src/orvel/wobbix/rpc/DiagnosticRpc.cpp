/*
 * Sends log records and transport test calls, all without an access token, so none of them needs a
 * login first.
 */
#include "orvel/wobbix/rpc/DiagnosticRpc.h"

namespace orvel {

Future<Json> SystemLogRpc::log(Millis date, const std::string& appId, SystemLogLevel level,
                               const std::optional<std::string>& userId, const std::string& tag, const Json& data) {
    const Json details = data.is_null() || data.is_object() ? data : Json{{"data", data}};
    // The level goes as its name, and a missing user as null, so that the tag and details keep
    // their places among the arguments.
    return post(JsonRpcRequest("log", date, appId, level.name, userId ? Json(*userId) : Json(), tag, details));
}

Future<Json> JsonRpcTestRpc::add(int first, int second) {
    return post(JsonRpcRequest("add", first, second));
}

Future<Json> JsonRpcTestRpc::echo(const Json& value) {
    return post(JsonRpcRequest("echo", value));
}

Future<Json> JsonRpcTestRpc::error() {
    return post(JsonRpcRequest("error"));
}

}  // namespace orvel
