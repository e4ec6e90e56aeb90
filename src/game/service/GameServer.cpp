#include "game/service/GameServer.h"

#include "orvel/async/Futures.h"

namespace game {

namespace {

template <class T>
Future<T> noServer() {
    return Futures::error<T>(IoError("The game is not connected to a server"));
}

}  // namespace

const Json& RestReply::requireJson() const {
    if (!json) throw FormatError("The server's reply is no JSON");
    return *json;
}

const Json& RestReply::require(bool (Json::*isOfKind)() const noexcept) const {
    if (!(requireJson().*isOfKind)()) throw FormatError("The server's reply is of another kind");
    return *json;
}

Future<Json> GameServer::getCachedTrends() {
    return noServer<Json>();
}
Future<Json> GameServer::recordName(const std::string&) {
    return noServer<Json>();
}
Future<Json> GameServer::putHistories(const Json&) {
    return noServer<Json>();
}
Future<Json> GameServer::getHistories(const std::optional<std::string>&, int) {
    return noServer<Json>();
}
Future<RestReply> GameServer::userData(RestCall) {
    return noServer<RestReply>();
}
Future<RestReply> GameServer::debugData(RestCall) {
    return noServer<RestReply>();
}

}  // namespace game
