#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/save/FileIOUtil.h"
#include "game/model/stage/StageState.h"
#include "game/service/GameServer.h"
#include "game/service/UserDataService.h"
#include "game/service/backup/Backup.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/history/HistoryService.h"
#include "orvel/core/Orvel.h"
#include "orvel/time/DateSource.h"
#include "orvel/wobbix/model/JsonRpcError.h"
#include "platform/core/Log.h"
#include "platform/io/Digest.h"
#include "platform/io/Files.h"
#include "platform/io/ObjectCodec.h"
#include "platform/net/Url.h"

namespace game {

namespace {

constexpr Millis TRACKING_INTERVAL = 15 * MILLIS_PER_MINUTE;
constexpr int STAGE_THAT_STARTS_BACKUPS = 5;

/// A hand-over that has begun to change this device: its code, whether the record has been saved, and until then the
/// downloaded backup after it. It is kept until the server has been told that the hand-over is finished, for only
/// then is the giving device wiped, and the code of no use to a third one.
constexpr const char* HAND_OVER_FILE = "handOver";

struct PendingHandOver {
    std::string code;
    bool isSaved = false;
    Bytes backup;
};

void keepHandOver(const PendingHandOver& pending) {
    Bytes bytes =
        encodeObject({{"code", pending.code}, {"saved", pending.isSaved}, {"backup", toHex(sha256(pending.backup))}});
    bytes.insert(bytes.end(), pending.backup.begin(), pending.backup.end());
    FileIOUtil::saveOrTell([&] { FileIOUtil::saveByteArray(HAND_OVER_FILE, bytes); });
}

std::optional<PendingHandOver> pendingHandOver() {
    std::optional<PendingHandOver> pending;
    FileIOUtil::loadByteArray(HAND_OVER_FILE, [&](ByteView bytes) {
        const Json head = takeObject(bytes, HAND_OVER_FILE);
        if (toHex(sha256(bytes)) != head.at("backup").get<std::string>())
            throw FormatError("the downloaded backup of a hand-over is damaged");
        pending = {head.at("code"), head.at("saved"), Bytes(bytes.begin(), bytes.end())};
    });
    return pending;
}

void forgetHandOver() {
    const std::string backup = FileIOUtil::backupName(HAND_OVER_FILE);
    for (const std::string& name : {std::string(HAND_OVER_FILE), backup, FileIOUtil::fingerprintsName(HAND_OVER_FILE),
                                    std::string(HAND_OVER_FILE) + ".tmp", backup + ".tmp"}) {
        try {
            Files::remove(Files::stored(name));
        } catch (const IoError& error) {
            Log::warning("{}", error.what());
        }
    }
}

/// The server's answer to a code that it does not hold, or not for this device.
constexpr int CODE_NOT_HELD = 404;

/// Once the server has answered; a code that it no longer knows for this device cannot be finished either.
Future<> finishOnServer(std::string code) {
    try {
        co_await GameServer::userData({.verb = "delete", .query = {{"code", code}}});
    } catch (const JsonRpcError& error) {
        if (error.code() != CODE_NOT_HELD) throw;
    }
    forgetHandOver();
}

/// A game that came here by a hand-over goes on to another device only once that hand-over is finished: the wipe that
/// follows would drop its code, and the device that first gave the game would never be told to wipe itself.
Future<> finishBeforeGivingOn() {
    std::optional<PendingHandOver> pending = pendingHandOver();
    if (!pending) co_return;
    if (!pending->isSaved) throw Error("the game that came by a hand-over has not been saved yet");
    co_await finishOnServer(pending->code);
}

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

/// Nothing of the game that has gone stays in any file, so that no damage to the files can bring it back: the record,
/// the names and the records of crystals that wait are each written as the one generation of their file, and a
/// hand-over to this device that was never finished goes too, since what it downloaded is the game that has gone.
void wipeAfterHandOver() {
    Backup::announce("別の端末に引き継ぎが行われたため、データが削除されました");
    UserData::reset();
    $userData().saveAlone();
    DiagnoseService::current().forgetInputNames();
    $history().forgetQueue();
    forgetHandOver();
    $userData().sigHandedOver.dispatch();
}

}  // namespace

Future<std::string> UserDataService::uploadUserData(bool withCode, std::string tag, bool showToast) {
    if (withCode) co_await finishBeforeGivingOn();
    RestCall call{.verb = "post", .query = {{"code", withCode}}, .body = Backup::write(), .headers = Backup::headers()};
    call.headers.push_back({"X-TAG", percentEncode(tag)});
    const RestReply reply = co_await GameServer::userData(std::move(call));
    reply.requireJson();
    const std::string code = withCode ? reply.text() : "";
    if (showToast) Backup::announce("データをバックアップしました");
    co_return code;
}

Future<> UserDataService::downloadUserData(std::string code, bool deleteOnServer) {
    const RestReply reply = co_await GameServer::userData({.query = {{"code", code}}});
    Backup::restore(reply.body);
    if (deleteOnServer) keepHandOver({code, false, reply.body});
    save();
    // A save that did not get through is made again from the kept backup at the next start, and only then is the
    // giving device told to wipe itself.
    if (deleteOnServer && !currentData().needFullSave) {
        keepHandOver({code, true});
        finishOnServer(code).then([] {}, [] {});  // tried again at the next start
    }
    Backup::announce("データをダウンロードしました");
}

void UserDataService::finishHandOver() {
    std::optional<PendingHandOver> pending = pendingHandOver();
    if (!pending) return;
    if (!pending->isSaved) {
        // The save may or may not have been written when the game stopped: it is written again from the same bytes.
        Backup::restore(pending->backup);
        save();
        if (currentData().needFullSave) return;
        keepHandOver({pending->code, true});
    }
    finishOnServer(pending->code).then([] {}, [] {});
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
