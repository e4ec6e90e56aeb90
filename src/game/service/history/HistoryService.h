#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/history/HistoryUseCrystal.h"
#include "orvel/async/Future.h"

namespace game {

/// Keeps every change of the player's crystals on the server. A record waits in a file until the server has it.
class HistoryService : public Owner {
public:
    static constexpr int PAGE_SIZE = 20;
    /// A record of an unknown kind is null.
    using Page = std::vector<std::shared_ptr<History>>;

    /// Call it after the change: it stamps the record with the time and the balances. Nobody needs to wait for it.
    Future<bool> putAndSync(const History& record);
    /// Sends until the queue is empty, or joins the sending that is under way.
    Future<bool> syncHistories();

    /// The first page, and the page after the last one read.
    Future<Page> getHistories(int limit = PAGE_SIZE);
    Future<Page> nextHistories(int limit = PAGE_SIZE);
    /// True until an empty page has been read.
    bool hasNext() const { return _lastKeyString.has_value(); }

    /// The list of records that are still to be sent, oldest first.
    Json& historyQueue();
    void storeHistoryQueue();
    /// Drops the records that wait, those of a game that has gone to another device, and every earlier generation
    /// of their file.
    void forgetQueue();

private:
    Future<bool> sendQueue();
    Future<Page> readPage(std::optional<std::string> cursor, int limit);

    std::shared_ptr<Json> _queue;
    Future<bool> _sync;
    std::optional<std::string> _lastKeyString;
};

HistoryService& $history();

}  // namespace game
