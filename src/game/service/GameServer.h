#pragma once

#include <optional>
#include <string>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/core/Json.h"
#include "platform/net/HttpMessage.h"

namespace orvel {
class Wobbix;
}

namespace game {

/// One call of a REST service.
struct RestCall {
    std::string verb = "get";
    std::string action;  ///< a path below the endpoint, already percent-encoded
    Json query;          ///< an object, or null
    Bytes body;
    HttpHeaders headers;
};

struct RestReply {
    std::optional<Json> json;  ///< unset for any other media type
    Bytes body;

    /// Throws the internal error for anything else, such as a web page.
    const Json& requireJson() const;
    /// Each throws the internal error unless the reply is JSON of that kind.
    std::string text() const { return require(&Json::is_string); }
    bool boolean() const { return require(&Json::is_boolean); }
    int integer() const { return require(&Json::is_number_integer); }

    const Json& require(bool (Json::*isOfKind)() const noexcept) const;
};

/// The game's own services on the platform server. Calls fail with a JsonRpcError, and all do until `Services::init`.
class GameServer {
public:
    static void attach(Wobbix* client);

    static Future<Json> getCachedTrends();
    static Future<Json> recordName(const std::string& name);
    static Future<Json> putHistories(const Json& records);
    static Future<Json> getHistories(const std::optional<std::string>& cursor, int limit);
    static Future<RestReply> userData(RestCall call);
    static Future<RestReply> debugData(RestCall call);
};

}  // namespace game
