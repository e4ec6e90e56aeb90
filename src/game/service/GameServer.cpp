#include "game/service/GameServer.h"

#include "kestrun/native/NativeUi.h"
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

/// What the server answers a call that it had no room to keep: nothing of the call is stored.
constexpr int INSUFFICIENT_STORAGE = 507;

/// Whether the player has been told that the server's disk is full, since a call that keeps something got through.
struct ServerRoom {
    bool isTold = false;
};

/// The player's own save stays as it was, and each screen says in its own words that its call failed; this says why,
/// once, for nothing the player does here can help.
template <class T>
Future<T> toldWhenFull(Future<T> call, bool keepsSomething) {
    call.then(
        [keepsSomething](const T&) {
            if (keepsSomething) single<ServerRoom>().isTold = false;
        },
        [](const Failure& failure) {
            const auto* error = failure.as<JsonRpcError>();
            if (!error || error->code() != INSUFFICIENT_STORAGE || std::exchange(single<ServerRoom>().isTold, true))
                return;
            NativeUi::showAlert("サーバー保存失敗",
                                "サーバーの空き容量が不足しているため、データをサーバーに保存できませんでした。"
                                "この端末のデータはそのまま残っています。"
                                "引き継ぎなどは、時間をおいてもう一度お試しください。");
        });
    return call;
}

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
    return toldWhenFull(single<Endpoints>().history.postWithAuth(JsonRpcRequest("putHistories", records)), true);
}

Future<Json> GameServer::getHistories(const std::optional<std::string>& cursor, int limit) {
    return single<Endpoints>().history.postWithAuth(
        JsonRpcRequest("getHistories", cursor ? Json(*cursor) : Json(), limit));
}

Future<RestReply> GameServer::userData(RestCall call) {
    // Tracking only reads; a download keeps who has redeemed its code.
    const bool keepsSomething = !(call.query.is_object() && call.query.value("type", "") == "track");
    return toldWhenFull(single<Endpoints>().userData.call(std::move(call)), keepsSomething);
}

Future<RestReply> GameServer::debugData(RestCall call) {
    return single<Endpoints>().debugData.call(std::move(call));
}

}  // namespace game
