/*
 * Exchanges the player's record with the server's debug store through GameServer::debugData(), one
 * request for each operation. Backup supplies the body and headers that go up and takes in the
 * body that comes down, so nothing here looks inside a snapshot. Each success message follows the
 * awaited work, so a request that throws announces nothing.
 */
#include "game/service/debug/DebugService.h"

#include "game/model/master/MasterJson.h"
#include "game/service/GameServer.h"
#include "game/service/backup/Backup.h"
#include "platform/core/Runtime.h"
#include "platform/net/Url.h"

namespace game {

DebugService& DebugService::current() {
    return single<DebugService>();
}

Future<std::vector<DebugService::Snapshot>> DebugService::list() {
    const RestReply reply = co_await GameServer::debugData({});
    std::vector<Snapshot> snapshots;
    for (const Json& entry : reply.require(&Json::is_array)) {
        const MasterRow fields = toMasterRow(entry);
        snapshots.push_back({.created = toMillis(fields["created"].toNumber()),
                             .userName = percentDecode(fields["userName"].toText()),
                             .deviceName = percentDecode(fields["deviceName"].toText()),
                             .keyString = fields["keyString"].toText()});
    }
    co_return snapshots;
}

Future<> DebugService::uploadUserData() {
    co_await GameServer::debugData({.verb = "post", .body = Backup::write(), .headers = Backup::headers()});
    Backup::announce("データをアップロードしました");
}

Future<> DebugService::downloadUserData(std::string key) {
    // An empty key would send the same request as list(), and dots need no percent-encoding, so
    // ".." would stay a path step.
    if (key.empty() || key == "." || key == "..") throw ArgumentError("\"" + key + "\" is no key of a snapshot");
    const RestReply reply = co_await GameServer::debugData({.action = percentEncode(key)});
    Backup::restore(reply.body);
    Backup::announce("データをダウンロードしました");
}

}  // namespace game
