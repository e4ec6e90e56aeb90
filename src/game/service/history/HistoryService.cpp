/*
 * Queues records of crystal changes in a file, sends them to the server and reads them back page
 * by page. A new record is stored before any sending starts, and leaves the queue only after the
 * server has answered. Reading pages is separate from this and shares only the cursor,
 * _lastKeyString, between calls.
 */
#include "game/service/history/HistoryService.h"

#include "game/model/master/MasterJson.h"
#include "game/model/record/UserData.h"
#include "game/model/save/FileIOUtil.h"
#include "game/service/GameServer.h"
#include "orvel/time/DateSource.h"
#include "platform/core/Log.h"
#include "platform/io/ObjectCodec.h"

namespace game {

namespace {

constexpr const char* HISTORY_QUEUE_FILE = "historyQueue";

}  // namespace

HistoryService& $history() {
    return single<HistoryService>();
}

Future<bool> HistoryService::putAndSync(const History& record) {
    Json entry = record.toJson();
    entry["created"] = DateSource::currentDate();
    entry["currentCrystal"] = UserData::current().crystal();
    entry["currentGold"] = UserData::current().money();
    historyQueue().push_back(std::move(entry));
    storeHistoryQueue();
    return syncHistories();
}

Future<bool> HistoryService::syncHistories() {
    // Only one sending runs at a time. A second one would send the same records again and then
    // erase records that had not been sent.
    if (!_sync || _sync.isCompleted()) _sync = sendQueue();
    return _sync;
}

Future<bool> HistoryService::sendQueue() {
    Json& queue = historyQueue();
    while (!queue.empty()) {
        // If 3 records are sent and a fourth arrives during the wait, the first 3 are erased and
        // the loop sends the fourth.
        const auto sentCount = std::ssize(queue);  // more may be appended meanwhile
        co_await GameServer::putHistories(queue);
        queue.erase(queue.begin(), queue.begin() + sentCount);
        storeHistoryQueue();
    }
    co_return true;
}

Future<HistoryService::Page> HistoryService::getHistories(int limit) {
    return readPage(std::nullopt, limit);
}

Future<HistoryService::Page> HistoryService::nextHistories(int limit) {
    // Without a key this asks for the same page as getHistories(), so check hasNext() first.
    return readPage(_lastKeyString, limit);
}

Future<HistoryService::Page> HistoryService::readPage(std::optional<std::string> cursor, int limit) {
    const Json records = co_await GameServer::getHistories(cursor, limit);
    Page page;
    std::optional<std::string> lastKey;
    for (const Json& record : requireList(records)) {
        page.push_back(History::parse(record));
        const MasterRow fields = toMasterRow(record);
        // Overwritten by each record, so the last one of the page decides. An empty page leaves it
        // unset.
        lastKey = fields.has("keyString") ? std::optional(fields["keyString"].toText()) : std::nullopt;
    }
    _lastKeyString = lastKey;
    co_return page;
}

Json& HistoryService::historyQueue() {
    if (!_queue) {
        // The empty list is in place before the file is read, and is replaced only once the bytes
        // have been decoded and found to be a list.
        _queue = std::make_shared<Json>(Json::array());
        FileIOUtil::loadByteArray(
            HISTORY_QUEUE_FILE,
            [this](ByteView bytes) { *_queue = requireList(decodeObject(bytes, HISTORY_QUEUE_FILE)); },
            "送信を待っている履歴");
    }
    return *_queue;
}

void HistoryService::storeHistoryQueue() {
    // Records are put in the middle of purchases, which must not stop between payment and delivery.
    FileIOUtil::saveOrTell([this] { FileIOUtil::saveByteArray(HISTORY_QUEUE_FILE, encodeObject(historyQueue())); });
}

}  // namespace game
