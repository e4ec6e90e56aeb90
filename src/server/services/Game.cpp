#include <cmath>

#include "platform/core/Json.h"
#include "platform/core/TypedNames.h"
#include "server/services/Services.h"

namespace server {
namespace {

constexpr Millis TREND_PERIOD = 7 * MILLIS_PER_DAY;
constexpr int TREND_COUNT = 50;
constexpr int MAX_HISTORY_PAGE = 100;

Json recordName(Call& call) {
    const std::string userId = call.userId(), name = call.text(0);
    if (!isDiagnosisName(name)) throw Refusal(Refusal::INVALID_PARAMS, "That is no name");
    call.db.run("DELETE FROM names WHERE typed <= ?", call.now - TREND_PERIOD);
    call.db.run("INSERT OR REPLACE INTO names VALUES (?, ?, ?)", name, userId, call.now);
    return true;
}

/// The names that the most players have typed lately. Only names that the game's name input gives are stored.
Json getTrends(Call& call) {
    Json names = Json::array();
    for (const Json& row : call.db.rows(
             "SELECT name FROM names WHERE typed > ? GROUP BY name ORDER BY count(*) DESC, max(typed) DESC, name "
             "LIMIT ?",
             call.now - TREND_PERIOD, TREND_COUNT)) {
        // What an earlier version took stays out too.
        if (row["name"].is_string() && isDiagnosisName(row["name"].get<std::string>())) names.push_back(row["name"]);
    }
    return names;
}

/// The same record however it was written: keys in order, and a whole number as an integer.
nlohmann::json canonical(const Json& value) {
    if (value.is_structured()) {
        nlohmann::json copy = value.is_object() ? nlohmann::json::object() : nlohmann::json::array();
        for (const auto& [key, item] : value.items()) {
            if (value.is_object()) {
                copy[key] = canonical(item);
            } else {
                copy.push_back(canonical(item));
            }
        }
        return copy;
    }
    const bool isWhole = value.is_number_float() && std::abs(value.get<double>()) < 0x1p53 &&
                         value.get<double>() == std::trunc(value.get<double>());
    return isWhole ? nlohmann::json(static_cast<std::int64_t>(value.get<double>())) : nlohmann::json(value);
}

/// A list that is sent again, as after a kill before the sender heard the answer, is stored once: records are told
/// apart by their contents, which hold the moment of the change and the balances after it.
Json putHistories(Call& call) {
    const std::string userId = call.userId();
    const Json& records = call.list(0);
    if (std::ssize(records) > HISTORIES_KEPT) throw Refusal(Refusal::TOO_LARGE, "Too many records");
    for (const Json& record : records) {
        if (!record.is_object()) throw Refusal(Refusal::INVALID_PARAMS, "A record is no object");
        const std::string text = writeJson(record);
        if (text.size() > MAX_HISTORY_RECORD_BYTES) throw Refusal(Refusal::TOO_LARGE, "A record is too large");
        call.db.run("INSERT OR IGNORE INTO histories (userId, uploaded, record, digest) VALUES (?, ?, ?, ?)", userId,
                    call.now, text, digestOf(canonical(record).dump()));
    }
    call.db.run(
        "DELETE FROM histories WHERE id IN "
        "(SELECT id FROM histories WHERE userId = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        userId, HISTORIES_KEPT);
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
    readingRoute("_jsonrpc/velquin/diagnose", "getCachedTrends", getTrends),
    {"_jsonrpc/velquin/history", "putHistories", putHistories},
    readingRoute("_jsonrpc/velquin/history", "getHistories", getHistories),
};

}  // namespace

Routes gameRoutes() {
    return GAME_ROUTES;
}

}  // namespace server
