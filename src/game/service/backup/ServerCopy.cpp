#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/StageState.h"
#include "game/service/GameServer.h"
#include "game/service/UserDataService.h"
#include "game/service/backup/Backup.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "orvel/core/Orvel.h"
#include "orvel/time/DateSource.h"
#include "platform/net/Url.h"

namespace game {

namespace {

constexpr Millis TRACKING_INTERVAL = 15 * MILLIS_PER_MINUTE;
constexpr int STAGE_THAT_STARTS_BACKUPS = 5;

bool isOnFieldMap() {
    const StageState* state = Progress::stageState();
    return state && state->mapEvent && !state->mapEvent->isStageSelectFile();
}

bool isSameLocalDay(Millis one, Millis other) {
    const CalendarTime first = CalendarTime::local(one);
    const CalendarTime second = CalendarTime::local(other);
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

Future<> backUpOnceADay() {
    const Millis now = DateSource::currentDate();
    if (!Progress::hasCleared(STAGE_THAT_STARTS_BACKUPS) || isSameLocalDay(now, UserData::current().lastBackup))
        co_return;
    co_await $userData().uploadUserData();
    UserData::current().lastBackup = now;
}

void wipeAfterHandOver() {
    Backup::announce("別の端末に引き継ぎが行われたため、データが削除されました");
    UserData::reset();
    $userData().save();
    DiagnoseService::current().saveInputNames({});
    $userData().sigHandedOver.dispatch();
}

}  // namespace

Future<std::string> UserDataService::uploadUserData(bool withCode, std::string tag, bool showToast) {
    RestCall call{.verb = "post", .query = {{"code", withCode}}, .body = Backup::write(), .headers = Backup::headers()};
    call.headers.push_back({"X-TAG", percentEncode(tag)});
    const RestReply reply = co_await GameServer::userData(std::move(call));
    reply.requireJson();
    const std::string code = withCode ? reply.text() : "";
    if (showToast) Backup::announce("データをバックアップしました");
    co_return code;
}

Future<> UserDataService::downloadUserData(std::string code, bool deleteOnServer) {
    const Json query{{"code", code}};
    const RestReply reply = co_await GameServer::userData({.query = query});
    Backup::restore(reply.body);
    save();
    if (deleteOnServer) GameServer::userData({.verb = "delete", .query = query});
    Backup::announce("データをダウンロードしました");
}

void UserDataService::startTrackAndBackup() {
    $o()->container()->sigSceneActive.add(this, [this] {
        if (isOnFieldMap()) return;
        // Both are simply tried again in the next scene.
        const auto ignore = [] {};
        trackAccess().then(ignore, ignore);
        backUpOnceADay().then(ignore, ignore);
    });
}

Future<bool> UserDataService::trackAccess() {
    const Millis now = DateSource::currentDate();
    if (lastTrackDate && now - *lastTrackDate < TRACKING_INTERVAL) co_return co_await Futures::success(true);

    const RestReply reply = co_await GameServer::userData({.query = {{"type", "track"}}});
    const bool isStillHere = reply.boolean();
    lastTrackDate = now;
    if (!isStillHere) wipeAfterHandOver();
    co_return isStillHere;
}

Future<int> UserDataService::trackClear(std::optional<double> timeoutSeconds) {
    const auto request =
        GameServer::userData({.verb = "put", .query = {{"type", "clear"}}, .body = currentData().toByteArray()});
    const Completer<RestReply> reply;
    reply.wrap(request);
    if (timeoutSeconds)
        request.setTimeout(*timeoutSeconds, [reply](const Failure& error) { reply.completeError(error); });
    currentData().clearRank = (co_await reply.future()).integer();
    save();
    co_return currentData().clearRank;
}

}  // namespace game
