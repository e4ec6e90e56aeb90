#include "game/service/GameServer.h"

#include "orvel/wobbix/rpc/WobbixRpc.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

template <class Base>
class NamedService : public Base {
public:
    explicit NamedService(const char* name) : _name(name) {}
    std::string name() const override { return _name; }

private:
    const char* _name;
};

class RecordService : public NamedService<WobbixRestAPI> {
public:
    using NamedService::NamedService;

    Future<RestReply> call(RestCall call) {
        std::optional<Bytes> body;
        if (!call.body.empty()) body = std::move(call.body);
        const RestMethod method(call.verb, call.action, std::move(body), call.query, RestMethod::OCTET_STREAM,
                                call.headers);
        return postWithAuth(method, [](const Json& reply) {
            return reply.is_binary() ? RestReply{.body = reply.get_binary()}
                                     : RestReply{.json = std::make_optional(reply)};
        });
    }

protected:
    bool unwrapsEnvelope() const override { return true; }
};

struct Endpoints {
    RecordService userData{"userData"};
    NamedService<WobbixRpc> diagnose{"diagnose"};
    NamedService<WobbixRpc> history{"history"};
    NamedService<WobbixRpc> shop{"shop"};
    RecordService debugData{"debugData"};
};

}  // namespace

const Json& RestReply::requireJson() const {
    if (!json) throw JsonRpcError::internal("The server's reply is no JSON");
    return *json;
}

const Json& RestReply::require(bool (Json::*isOfKind)() const noexcept) const {
    if (!(requireJson().*isOfKind)()) throw JsonRpcError::internal("The server's reply is of another kind");
    return *json;
}

void GameServer::attach(Wobbix* client) {
    auto& [userData, diagnose, history, shop, debugData] = single<Endpoints>();
    for (WobbixRpc* service : std::initializer_list<WobbixRpc*>{&userData, &diagnose, &history, &shop, &debugData})
        service->attach(client, "velquin/");
}

Future<Json> GameServer::getCachedTrends() {
    return single<Endpoints>().diagnose.post(JsonRpcRequest("getCachedTrends"));
}

Future<Json> GameServer::recordName(const std::string& name) {
    return single<Endpoints>().diagnose.postWithAuth(JsonRpcRequest("recordName", name));
}

Future<Json> GameServer::putHistories(const Json& records) {
    return single<Endpoints>().history.postWithAuth(JsonRpcRequest("putHistories", records));
}

Future<Json> GameServer::getHistories(const std::optional<std::string>& cursor, int limit) {
    return single<Endpoints>().history.postWithAuth(
        JsonRpcRequest("getHistories", cursor ? Json(*cursor) : Json(), limit));
}

Future<RestReply> GameServer::userData(RestCall call) {
    return single<Endpoints>().userData.call(std::move(call));
}

Future<RestReply> GameServer::debugData(RestCall call) {
    return single<Endpoints>().debugData.call(std::move(call));
}

}  // namespace game
