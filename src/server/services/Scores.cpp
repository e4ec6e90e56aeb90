/*
 * Answers the score calls from one table of scores. Writes go through putInto, which checks the
 * whole call before it stores anything; the entries that it, getScore and listRanking give are
 * built by scoreOf. No rank is stored: it is counted at each read, so a new score moves other
 * players without touching their rows.
 */
#include "platform/core/Numbers.h"
#include "platform/core/TypedNames.h"
#include "platform/io/Digest.h"
#include "server/services/Services.h"

namespace server {
namespace {

constexpr int MAX_RANKING_LENGTH = 100;
constexpr std::size_t MAX_CATEGORIES_A_CALL = 16;
/// Every player reads the ids of the categories, so they are texts that can be typed.
constexpr int MAX_CATEGORY_ID_LENGTH = 64;

// The type is asked first, since get<std::string>() throws on JSON that is not a string.
bool isCategoryId(const Json& id) {
    return id.is_string() && isTypedText(id.get<std::string>(), MAX_CATEGORY_ID_LENGTH);
}

/// Every category keeps each player's highest score, for all time. Equal scores share a rank.
Json scoreOf(Call& call, const std::string& categoryId, const std::string& userId) {
    // The rank is one more than the number of strictly higher scores: 900, 700, 700 and 500 rank
    // 1, 2, 2 and 4. Without a row the entry stays null, which getScore turns into a refusal.
    Json entry = call.db.row(
        "SELECT *, 1 + (SELECT count(*) FROM scores WHERE categoryId = own.categoryId AND score > own.score) AS rank "
        "FROM scores AS own WHERE categoryId = ? AND userId = ?",
        categoryId, userId);
    if (!entry.is_null()) entry["formattedScore"] = numberToString(entry["score"]);
    return entry;
}

Json getScore(Call& call) {
    // The category is the second parameter when there are several, otherwise the first.
    const Json entry = scoreOf(call, call.text(call.params.size() > 1 ? 1 : 0), call.userId());
    if (entry.is_null()) throw Refusal(Refusal::NOT_FOUND, "There is no score in this category");
    return entry;
}

Json listCategories(Call& call) {
    Json categories = Json::array();
    for (const Json& row :
         call.db.rows("SELECT DISTINCT categoryId AS id FROM scores ORDER BY id LIMIT ?", MAX_RANKING_LENGTH)) {
        // What an earlier version took stays out too.
        if (isCategoryId(row["id"])) categories.push_back(row);
    }
    return categories;
}

Json listRanking(Call& call) {
    Json ranking = Json::array();
    // Ordering equal scores by userId keeps pages at successive offsets from repeating or skipping
    // a player while the scores stand still.
    for (const Json& row : call.db.rows(
             "SELECT userId FROM scores WHERE categoryId = ? ORDER BY score DESC, userId LIMIT ? OFFSET ?",
             call.text(1), call.count(3, MAX_RANKING_LENGTH), call.count(2, std::numeric_limits<int>::max()))) {
        ranking.push_back(scoreOf(call, call.text(1), row["userId"]));
    }
    return ranking;
}

Json putInto(Call& call, const Json& categoryIds) {
    const std::string userId = call.userId();
    const double score = call.number(1);
    if (categoryIds.size() > MAX_CATEGORIES_A_CALL) throw Refusal(Refusal::TOO_LARGE, "Too many categories");

    std::string hashed = call.accessToken();
    // Every id is checked and hashed before the first INSERT, so one bad id or a wrong hash stores
    // nothing. The ids count in the order given: "a", "b" hashes the token, then "ab", then the
    // score's text.
    for (const Json& id : categoryIds) {
        if (!isCategoryId(id)) throw Refusal(Refusal::INVALID_PARAMS, "That is no category");
        hashed += id.get<std::string>();
    }
    if (toHex(md5(asBytes(hashed + numberToString(score)))) != call.text(2))
        throw Refusal(Refusal::INVALID_PARAMS, "The score does not match its hash");

    Json entries = Json::array();
    for (const Json& id : categoryIds) {
        // A lower score changes nothing: with 500 stored, sending 300 leaves 500, and the entry
        // returned shows 500.
        call.db.run("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                    id, userId, score);
        entries.push_back(scoreOf(call, id, userId));
    }
    return entries;
}

/// Without a social network a player has no friends here.
Json getSocialRanking(Call& call) {
    // The caller's row is the only one, hence the fixed rank of 1; without a score the list is
    // empty and nothing is refused.
    const Json ranks =
        call.db.rows("SELECT userId AS personId, 1 AS rank, score FROM scores WHERE categoryId = ? AND userId = ?",
                     call.text(0), call.userId());
    return {{"categoryId", call.text(0)}, {"ranks", ranks}};
}

// putScore shares putInto by wrapping its one id in an array; one id gives exactly one entry, so
// [0] exists.
constexpr Route SCORE_ROUTES[] = {
    readingRoute("_jsonrpc/score2", "getScore", getScore),
    readingRoute("_jsonrpc/score2", "listCachedScoreCategories", listCategories),
    readingRoute("_jsonrpc/score2", "listRanking", listRanking),
    {"_jsonrpc/score2", "putScore", [](Call& call) -> Json { return putInto(call, Json::array({call.text(0)}))[0]; }},
    {"_jsonrpc/score2", "putScores", [](Call& call) { return putInto(call, call.list(0)); }},
    readingRoute("_jsonrpc/score2", "getSocialRanking", getSocialRanking),
};

}  // namespace

Routes scoreRoutes() {
    return SCORE_ROUTES;
}

}  // namespace server
