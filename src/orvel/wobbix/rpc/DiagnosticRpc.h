#pragma once

#include "orvel/wobbix/model/SystemLogLevel.h"
#include "orvel/wobbix/rpc/WobbixRpc.h"

namespace orvel {

/// The server's log.
class SystemLogRpc : public WobbixRpc {
public:
    std::string name() const override { return "systemLog"; }

    /// `data` that is neither null nor an object is sent as {"data": data}.
    Future<Json> log(Millis date, const std::string& appId, SystemLogLevel level,
                     const std::optional<std::string>& userId, const std::string& tag, const Json& data);
};

/// For trying the transport.
class JsonRpcTestRpc : public WobbixRpc {
public:
    std::string name() const override { return "jsonRpcTest"; }

    Future<Json> add(int first, int second);
    Future<Json> echo(const Json& value);
    Future<Json> error();
};

}  // namespace orvel
