#include "server/services/Services.h"

namespace server {
namespace {

constexpr Millis TREND_PERIOD = 7 * MILLIS_PER_DAY;
constexpr int TREND_COUNT = 50;
constexpr std::size_t MAX_NAME_BYTES = 64;
constexpr int MAX_HISTORY_PAGE = 100;

Json recordName(Call& call) {
    const std::string userId = call.userId(), name = call.text(0);
    if (name.empty() || name.size() > MAX_NAME_BYTES) throw Refusal(Refusal::INVALID_PARAMS, "That is no name");
    call.db.run("DELETE FROM names WHERE typed <= ?", call.now - TREND_PERIOD);
    call.db.run("INSERT OR REPLACE INTO names VALUES (?, ?, ?)", name, userId, call.now);
    return true;
}

/// The names that the most players have typed lately.
Json getTrends(Call& call) {
    Json names = Json::array();
    for (const Json& row : call.db.rows(
             "SELECT name FROM names WHERE typed > ? GROUP BY name ORDER BY count(*) DESC, max(typed) DESC, name "
             "LIMIT ?",
             call.now - TREND_PERIOD, TREND_COUNT)) {
        names.push_back(row["name"]);
    }
    return names;
}

Json putHistories(Call& call) {
    const std::string userId = call.userId();
    for (const Json& record : call.list(0)) {
        if (!record.is_object()) throw Refusal(Refusal::INVALID_PARAMS, "A record is no object");
        call.db.run("INSERT INTO histories (userId, uploaded, record) VALUES (?, ?, ?)", userId, call.now, record);
    }
    return true;
}

/// The latest first.
Json getHistories(Call& call) {
    const std::string userId = call.userId();
    const Json cursor = call.param(0).is_null() ? Json() : Json(call.text(0));
    Json page = Json::array();
    for (const Json& row :
         call.db.rows("SELECT * FROM histories WHERE userId = ?1 AND (?2 IS NULL OR id < CAST(?2 AS INTEGER)) "
                      "ORDER BY id DESC LIMIT ?3",
                      userId, cursor, call.count(1, MAX_HISTORY_PAGE))) {
        Json& record = page.emplace_back(parseJson(row["record"].get<std::string>(), "a stored history"));
        Json& created = record["created"];
        created = formatDate(toMillis(created.is_number() ? created : row["uploaded"]));
        record["uploaded"] = formatDate(row["uploaded"]);
        record["keyString"] = writeJson(row["id"]);
    }
    return page;
}

constexpr Route GAME_ROUTES[] = {
    {"_jsonrpc/velquin/diagnose", "recordName", recordName},
    {"_jsonrpc/velquin/diagnose", "getCachedTrends", getTrends},
    {"_jsonrpc/velquin/history", "putHistories", putHistories},
    {"_jsonrpc/velquin/history", "getHistories", getHistories},
};

}  // namespace

Routes gameRoutes() {
    return GAME_ROUTES;
}

}  // namespace server
