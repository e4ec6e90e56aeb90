/*
 * Answers the calls about the application itself: its record with the free settings, its
 * announcements, and a log that clients write to. The log is the one part that changes the
 * database, and it trims itself with each record it takes, by number and by bytes. Calls for push
 * messages and social networks are still routed, so that a client gets a definite refusal for
 * them. The table at the end ties each service and method name to its handler, and platformRoutes
 * hands it out.
 */
#include "server/services/Services.h"

namespace server {
namespace {

// getApplication accepts the same id that gameRecord gives out, so a client can look up what
// listApplications told it.
constexpr const char* GAME_ID = "Velquin";
constexpr int MAX_ANNOUNCEMENTS = 100;
constexpr int LOG_RECORDS_KEPT = 10'000;
// The number of records alone would not bound the log well: 10,000 records of 64 kB come to 625
// MB, hence the bound in bytes as well.
constexpr std::size_t MAX_LOG_RECORD_BYTES = 64 << 10;
/// Anybody may write to the log, so it keeps no more than this of the latest records.
constexpr std::int64_t LOG_BYTES_KEPT = 16 << 20;

/// The table `settings` becomes its free settings, such as "need_ver" and "recommend_ver".
Json gameRecord(Call& call) {
    // Starts as an object and not as null, so that "optional" is {} when the table has no rows.
    Json settings = Json::object();
    for (const Json& row : call.db.rows("SELECT name, value FROM settings")) {
        settings[row["name"].get<std::string>()] = row["value"];
    }
    return {{"id", GAME_ID}, {"name", "ミョルネ勇者"}, {"optional", settings}};
}

Json getApplication(Call& call) {
    if (call.text(0) != GAME_ID) throw Refusal(Refusal::NOT_FOUND, "There is no such application");
    return gameRecord(call);
}

Json listAnnouncements(Call& call) {
    // An announcement dated ahead stays out until its publicDate has come, with nothing else to
    // switch it on.
    Json items = call.db.rows(
        "SELECT * FROM information WHERE applicationId = ? AND publicDate <= ? ORDER BY publicDate DESC LIMIT ?",
        call.text(0), call.now, call.count(1, MAX_ANNOUNCEMENTS));
    for (Json& item : items) {
        // The column holds a number; the client gets true or false.
        item["important"] = item["important"] != 0;
        item["listed"] = true;
        item["formattedPublicDate"] = formatDate(item["publicDate"]);
    }
    return items;
}

Json storeLogRecord(Call& call) {
    if (call.request.body.size() > MAX_LOG_RECORD_BYTES) throw Refusal(Refusal::TOO_LARGE, "The record is too large");
    const Json record{{"date", call.number(0)},  {"appId", call.text(1)}, {"level", call.text(2)},
                      {"userId", call.param(3)}, {"tag", call.text(4)},   {"data", call.param(5)}};
    const std::string text = writeJson(record);
    const int id = call.db.value("INSERT INTO log (received, record, bytes) VALUES (?, ?, ?) RETURNING id", call.now,
                                 text, text.size());
    // Relies on ids that grow with each record. Id 10,005 deletes up to 5 and leaves 6 to 10,005,
    // which is 10,000 records; up to id 10,000 the bound is zero or less and nothing goes.
    call.db.run("DELETE FROM log WHERE id <= ?", id - LOG_RECORDS_KEPT);
    // The sums from the newest down need a table of their own, made and dropped at each record: only once the log
    // holds more than its bytes, as the shelves do.
    if (call.db.value("SELECT sum(bytes) FROM log") > LOG_BYTES_KEPT) {
        // upTo is the size of a record together with all newer ones, so the oldest go first. With
        // records of 65,536 bytes, the 256 newest add up to exactly LOG_BYTES_KEPT and stay, and
        // the 257th goes.
        call.db.run(
            "DELETE FROM log WHERE id IN (SELECT id FROM (SELECT id, sum(bytes) OVER (ORDER BY id DESC) AS upTo "
            "FROM log) WHERE upTo > ?)",
            LOG_BYTES_KEPT);
    }
    return true;
}

Json failOnRequest(Call&) {
    throw Refusal(Refusal::INTERNAL_ERROR, "The error that was asked for");
}

Json noPushMessages(Call&) {
    throw Refusal(Refusal::NOT_OFFERED, "This server sends no push messages");
}

// The refusal is a template argument, so each network gets a plain function of its own that fits
// the route table.
template <const Refusal::Kind& VOID_SIGN_IN>
Json noSocialNetwork(Call& call) {
    // Called for its refusal alone: where it throws, the caller hears that instead of
    // VOID_SIGN_IN.
    call.userId();
    throw Refusal(VOID_SIGN_IN, "This server reaches no social network");
}

constexpr Route PLATFORM_ROUTES[] = {
    readingRoute("_jsonrpc/applications", "getApplicationWithoutTx", getApplication),
    readingRoute("_jsonrpc/applications", "listApplications",
                 [](Call& call) { return Json::array({gameRecord(call)}); }),
    readingRoute("_jsonrpc/information", "listPublicAppInfo", listAnnouncements),
    readingRoute("_jsonrpc/information", "listCachedPublicAppInfo", listAnnouncements),
    {"_jsonrpc/systemLog", "log", storeLogRecord, Repeat::ANSWER},
    routeOfNoDatabase("_jsonrpc/jsonRpcTest", "add", [](Call& call) { return Json(call.number(0) + call.number(1)); }),
    routeOfNoDatabase("_jsonrpc/jsonRpcTest", "echo", [](Call& call) { return call.param(0); }),
    routeOfNoDatabase("_jsonrpc/jsonRpcTest", "error", failOnRequest),
    routeOfNoDatabase("_jsonrpc/pushNotifications", "scheduleNotification", noPushMessages),
    routeOfNoDatabase("_jsonrpc/pushNotifications", "clearAndScheduleNotification", noPushMessages),
    routeOfNoDatabase("_jsonrpc/pushNotifications", "rescheduleNotification", noPushMessages),
    routeOfNoDatabase("_jsonrpc/pushNotifications", "unscheduleNotification", noPushMessages),
    routeOfNoDatabase("_jsonrpc/pushNotifications", "subscribeGroup", noPushMessages),
    routeOfNoDatabase("_jsonrpc/pushNotifications", "unsubscribeGroup", noPushMessages),
    readingRoute("_jsonrpc/twitter", "updateStatus", noSocialNetwork<Refusal::INVALID_TWITTER_AUTH>),
    readingRoute("_jsonrpc/twitter", "updateStatusWithMedia", noSocialNetwork<Refusal::INVALID_TWITTER_AUTH>),
    readingRoute("_jsonrpc/facebookGraph", "publishMessage", noSocialNetwork<Refusal::INVALID_FACEBOOK_AUTH>),
    readingRoute("_jsonrpc/facebookGraph", "publishPhoto", noSocialNetwork<Refusal::INVALID_FACEBOOK_AUTH>),
    readingRoute("_jsonrpc/mixiGraph", "postMixiVoice", noSocialNetwork<Refusal::INVALID_MIXI_AUTH>),
};

}  // namespace

Routes platformRoutes() {
    return PLATFORM_ROUTES;
}

}  // namespace server
