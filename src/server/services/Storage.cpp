#include "platform/io/Digest.h"
#include "server/services/Services.h"

namespace server {
namespace {

/// A player's blocks of one kind. The oldest make way for new ones.
struct Shelf {
    const char* name;
    int capacity;
    /// Of all its blocks together; the latest block is kept whatever its size.
    std::int64_t bytes;
};

constexpr std::int64_t MEGABYTE = 1 << 20;
constexpr Shelf BACKUPS{"backup", 7, 16 * MEGABYTE};
constexpr Shelf SNAPSHOTS{"snapshot", 100, 16 * MEGABYTE};
constexpr Shelf APP_DATA{"appData", 100, 16 * MEGABYTE};

/// 32 signs, none of which is taken for another; twelve of them are 60 bits.
constexpr std::string_view CODE_SIGNS = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int CODE_LENGTH = 12;
/// The signs by which wrong tries are counted against a code: 20 of its bits.
constexpr std::size_t CODE_NAME_LENGTH = 4;

Json headerOrNull(const Call& call, std::string_view name) {
    const auto value = findHeader(call.request.headers, name);
    return value ? Json(value->substr(0, Call::MAX_TEXT_BYTES)) : Json();
}

/// Gives the block's key.
std::string shelve(Call& call, const Shelf& shelf, const std::string& name) {
    const std::string userId = call.userId();
    const Json id = call.db.value(
        "INSERT INTO blocks (userId, shelf, name, created, userName, deviceName, data, bytes) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        userId, shelf.name, name, call.now, headerOrNull(call, "X-USER-NAME"), headerOrNull(call, "X-DEVICE-NAME"),
        ByteView(call.request.body), call.request.body.size());
    // Each look walks the shelf's index alone. A statement that needs a table of its own (a window's sums, a list
    // for `IN`) makes and drops one at every store: two fifths of what a small store and its read back cost, and a
    // seventh of the server's processor beside a crowd of small writers.
    const Json newestGone =
        call.db.value("SELECT id FROM blocks WHERE userId = ? AND shelf = ? ORDER BY id DESC LIMIT 1 OFFSET ?", userId,
                      shelf.name, shelf.capacity);
    if (!newestGone.is_null())
        call.db.run("DELETE FROM blocks WHERE userId = ? AND shelf = ? AND id <= ?", userId, shelf.name, newestGone);
    // The sums from the newest down are wanted only once the shelf holds more than its bytes.
    if (call.db.value("SELECT sum(bytes) FROM blocks WHERE userId = ? AND shelf = ?", userId, shelf.name) >
        shelf.bytes) {
        call.db.run(
            "DELETE FROM blocks WHERE id IN (SELECT id FROM (SELECT id, sum(bytes) OVER (ORDER BY id DESC) AS upTo "
            "FROM blocks WHERE userId = ? AND shelf = ?) WHERE upTo > ? AND id < ?)",
            userId, shelf.name, shelf.bytes, id);
    }
    return writeJson(id);
}

/// The caller's latest block with that key and that name; null stands for any.
Json findBlock(Call& call, const Shelf& shelf, const Json& key, const Json& name = nullptr) {
    Json data = call.db.value(
        "SELECT data FROM blocks WHERE userId = ?1 AND shelf = ?2 AND (?3 IS NULL OR CAST(id AS TEXT) = ?3) "
        "AND (?4 IS NULL OR name = ?4) ORDER BY id DESC LIMIT 1",
        call.userId(), shelf.name, key, name);
    if (data.is_null()) throw Refusal(Refusal::NOT_FOUND, "There are no such data");
    return data;
}

/// A player has one code at a time.
std::string issueCode(Call& call) {
    std::string code;
    for (const std::uint8_t byte : secureRandomBytes(CODE_LENGTH)) code += CODE_SIGNS[byte % CODE_SIGNS.size()];
    call.db.run("INSERT OR REPLACE INTO handOvers (userId, digest, created, data, nameDigest) VALUES (?, ?, ?, ?, ?)",
                call.userId(), digestOf(code), call.now, ByteView(call.request.body),
                digestOf(code.substr(0, CODE_NAME_LENGTH)));
    return code;
}

/// The code may be typed in either case, and with blanks or dashes. A code that another device has redeemed, or
/// that has been tried wrongly too often of late, is refused as if it were wrong.
Json findHandOver(Call& call) {
    std::string code;
    for (const unsigned char sign : call.queryValue("code")) {
        if (!std::isspace(sign) && sign != '-') code += static_cast<char>(std::toupper(sign));
    }
    const std::string receiver = call.userId();
    const std::string codeSubject = "code " + digestOf(code.substr(0, CODE_NAME_LENGTH));
    const std::string addressSubject = "address " + call.address;
    const Json handOver = call.db.row("SELECT * FROM handOvers WHERE digest = ?", digestOf(code));
    if (!handOver.is_null()) {
        if (call.wrongTries.isSpent(codeSubject, call.now)) throw WrongTries::tooMany();
        if (!handOver["receiver"].is_null() && handOver["receiver"] != receiver)
            throw Refusal(Refusal::NOT_FOUND, "The code has been used on another device");
        return handOver;
    }
    if (call.wrongTries.isSpent(addressSubject, call.now)) throw WrongTries::tooMany();
    call.wrongTries.add(addressSubject, call.now, call.onceDigest);
    if (!call.db.value("SELECT 1 FROM handOvers WHERE nameDigest = ?", codeSubject.substr(5)).is_null())
        call.wrongTries.add(codeSubject, call.now, call.onceDigest);
    throw Refusal(Refusal::NOT_FOUND, "There is no such code");
}

/// A player whose game has gone to another device has nothing left to give, whatever its device brings back. A repeat
/// has its backup already; its code, which nobody heard, is issued anew in place of the first.
Json uploadRecord(Call& call) {
    const bool withCode = call.queryValue("code") == "true";
    if (withCode && call.db.value("SELECT handedOver FROM users WHERE id = ?", call.userId()) != 0)
        throw Refusal(Refusal::FORBIDDEN, "The game has been handed over to another device");
    if (!call.isRepeat) shelve(call, BACKUPS, findHeader(call.request.headers, "X-TAG").value_or(""));
    return withCode ? Json(issueCode(call)) : Json(true);
}

/// Whether the caller's game is still its own: false once it has been handed over to another device.
Json track(Call& call) {
    return call.db.value("SELECT handedOver FROM users WHERE id = ?", call.userId()) == 0;
}

/// The first device to download with a code redeems it: it alone may download it again, until it has finished.
Json download(Call& call) {
    const std::string userId = call.userId();
    const Json handOver = findHandOver(call);
    if (handOver["finished"] != 0) throw Refusal(Refusal::NOT_FOUND, "The code has been used");
    call.db.run("UPDATE handOvers SET receiver = ? WHERE digest = ?", userId, handOver["digest"]);
    // A device that gets a game back before it has noticed that it gave one away must not wipe that.
    call.db.run("UPDATE users SET handedOver = 0 WHERE id = ?", userId);
    return handOver["data"];
}

/// The receiver, the device that redeemed the code, finishes with it once it has stored the record. Only then is the
/// giver told to wipe itself.
/// The receiver may finish again, as it does when it has not heard the answer, and nothing more happens.
Json completeHandOver(Call& call) {
    const std::string receiver = call.userId();
    const Json handOver = findHandOver(call);
    // Any other device would leave the game on none of them.
    if (handOver["receiver"] != receiver) throw Refusal(Refusal::NOT_FOUND, "The code has not been redeemed here");
    if (handOver["finished"] != 0) return true;
    const std::string giver = handOver["userId"];
    call.db.run("UPDATE handOvers SET receiver = ?, finished = 1, data = zeroblob(0) WHERE userId = ?", receiver,
                giver);
    if (giver == receiver) return true;
    call.db.run("UPDATE users SET handedOver = 1 WHERE id = ?", giver);
    call.db.run("DELETE FROM histories WHERE userId = ?", receiver);
    call.db.run("UPDATE histories SET userId = ? WHERE userId = ?", receiver, giver);
    call.db.run("UPDATE OR REPLACE clears SET userId = ? WHERE userId = ?", receiver, giver);
    return true;
}

/// Players are ranked in the order in which they first report their clear.
Json reportClear(Call& call) {
    const std::string userId = call.userId();
    if (call.queryValue("type") != "clear") throw Refusal(Refusal::INVALID_PARAMS, "There is no such type");
    const Json rank = call.db.value("SELECT rank FROM clears WHERE userId = ?", userId);
    return rank.is_null() ? call.db.value("INSERT INTO clears (userId) VALUES (?) RETURNING rank", userId) : rank;
}

Json getSnapshots(Call& call) {
    if (!call.action.empty()) return findBlock(call, SNAPSHOTS, call.action);
    return call.db.rows(
        "SELECT CAST(id AS TEXT) AS keyString, created, userName, deviceName FROM blocks "
        "WHERE userId = ? AND shelf = ? ORDER BY id DESC",
        call.userId(), SNAPSHOTS.name);
}

Json postAppData(Call& call) {
    return Json::binary(toBytes(shelve(call, APP_DATA, call.queryValue("name"))));
}

Json getAppData(Call& call) {
    const auto given = [&](const char* key) { return call.query.contains(key) ? Json(call.query[key]) : Json(); };
    return findBlock(call, APP_DATA, given("key"), given("name"));
}

constexpr Route STORAGE_ROUTES[] = {
    {"_rest/velquin/userData", "POST", uploadRecord, Repeat::TOLD},
    // Asked at each launch; it only reads.
    {"_rest/velquin/userData", "GET", track, Repeat::ANEW, Access::READS, "track"},
    {"_rest/velquin/userData", "GET", download, Repeat::TRIED},
    {"_rest/velquin/userData", "DELETE", completeHandOver, Repeat::TRIED},
    {"_rest/velquin/userData", "PUT", reportClear},
    {"_rest/velquin/debugData", "POST", [](Call& call) { return Json(shelve(call, SNAPSHOTS, "")); }, Repeat::ANSWER},
    {"_rest/velquin/debugData", "GET", getSnapshots, Repeat::ANEW, Access::READS_A_BLOCK},
    {"_rest/appData", "POST", postAppData, Repeat::ANSWER},
    {"_rest/appData", "GET", getAppData, Repeat::ANEW, Access::READS_A_BLOCK},
};

}  // namespace

Routes storageRoutes() {
    return STORAGE_ROUTES;
}

}  // namespace server
