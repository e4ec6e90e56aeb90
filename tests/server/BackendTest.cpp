/*
 * Checks the server's backend from its answers to whole requests down to what its database file
 * keeps. Most tests use a fixture that calls answer directly on a database in memory, with an
 * authorization that logIn replaces and a clock that moves only when a test moves it. The storage
 * and restart tests use a database file instead, so that they can open it a second time beside the
 * backend or after it. Two tests go over HTTP, one of them to a server process that is killed or
 * stopped.
 */
#include "server/Backend.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sqlite3.h>

#include "platform/io/Digest.h"
#include "server/HttpServer.h"
#include "server/services/Accounts.h"
#include "server/services/Services.h"
#include "support/ServerProcess.h"

namespace server {
namespace {

// Sent with no idempotency key, this makes another account each time, which is how the tests get
// several devices.
constexpr const char* PUBLISH_TOKENS = R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})";

// A refused login carries no token, so the conversion to a string throws and the test ends there,
// not at some later request.
std::string authorizationFrom(std::string_view reply) {
    return "OAuth " + Json::parse(reply)["result"]["accessToken"].get<std::string>();
}

const std::string USER_DATA = "_rest/velquin/userData?code=";
constexpr int NOT_FOUND = 404, TOO_MANY = 429;

/// The code of a refusal, and 0 for an answer.
int refusal(const Json& reply) {
    // An answer may be a bare value such as 42 or true, so its kind is checked before its fields
    // are read.
    return reply.is_object() && reply.contains("error") ? reply["error"]["code"].get<int>() : 0;
}

// One backend with one current player. A test that needs several players saves authorization
// before the next logIn and puts it back to act as the earlier one.
class BackendTest : public testing::Test {
protected:
    Json send(const std::string& method, const std::string& url, std::string_view body = "",
              const std::string& address = "") {
        const HttpRequest request{url, method, {{"authorization", authorization}}, toBytes(body), 0, now};
        const HttpResponse response = backend.answer(request, address);
        // A body that is no JSON gives a discarded value here and throws nothing, so the
        // comparison in the test fails instead.
        return Json::parse(response.body, nullptr, false);
    }
    void logIn() { authorization = authorizationFrom(send("POST", "_jsonrpc/account", PUBLISH_TOKENS).dump()); }
    /// The result, or else the error.
    template <class... Params>
    Json rpc(const std::string& service, const std::string& method, const Params&... params) {
        // Json::array keeps the parameters a list whatever their number: none gives [], and a
        // single list stays nested, as putHistories needs.
        const Json call{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", Json::array({Json(params)...})}};
        const Json reply = send("POST", service, call.dump());
        return reply.contains("result") ? reply["result"] : reply["error"];
    }
    // Returns the code under which another device can fetch these bytes. A refusal is an object,
    // and its conversion to a string throws.
    std::string upload(std::string_view bytes) { return send("POST", "_rest/velquin/userData?code=true", bytes); }

    // Each test has its own fixture and so its own empty database, which goes when the test ends.
    Backend backend{":memory:"};
    std::string authorization;
    // The moment given to each request. Limits and lifetimes are tested by adding to it, with no
    // waiting.
    Millis now = 0;
};

TEST_F(BackendTest, NamesWhatIsWrongWithARequest) {
    const auto call = [](const char* rest) { return std::string(R"({"jsonrpc":"2.0","id":7,)") + rest + "}"; };
    // The negative codes are those of JSON-RPC, the others HTTP statuses. The hundred thousand
    // open brackets must end as a parse error and not exhaust the stack. No one is logged in here,
    // so the cases also fix an order: an unknown method and too long a body are named before the
    // missing login.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"_jsonrpc/account", "{", -32700},
        {"_jsonrpc/account", std::string(100'000, '['), -32700},
        {"_jsonrpc/account", "[]", -32600},
        {"_jsonrpc/account", call(R"("method":"publishTokens","params":1)"), -32600},
        {"_jsonrpc/account", call(R"("method":"publishTokens")"), -32602},
        {"_jsonrpc/account", call(R"("method":"publishTokens","params":[1])"), -32602},
        {"_jsonrpc/people", call(R"("method":"publishTokens")"), -32601},
        {"_jsonrpc/people", call(R"("method":"getSelf")"), 401},
        {"_jsonrpc/people", call(R"("method":"getCachedProfile","params":["someone"])"), 403},
        {"_rest/velquin/debugData", "bytes", 401},
        {"_rest/velquin/userData", std::string(Backend::MAX_BODY_BYTES + 1, 'x'), 413},
        {"elsewhere", "", -32601},
    };
    // Only the start of the body goes into the message, since two of the bodies are very long.
    for (const auto& [url, body, code] : cases)
        EXPECT_EQ(send("POST", url, body)["error"]["code"], code) << body.substr(0, 80);
}

TEST_F(BackendTest, StoresAllOfAListOrNothing) {
    logIn();
    const auto history = [&](const char* rest) {
        return send("POST", "_jsonrpc/velquin/history", std::string(R"({"jsonrpc":"2.0",)") + rest + "}");
    };
    // The 5 is no record, and the {} before it must not stay behind.
    EXPECT_TRUE(history(R"("method":"putHistories","params":[[{}, 5]])").contains("error"));
    EXPECT_EQ(history(R"("method":"getHistories","params":[null, 20])")["result"], Json::array());
}

TEST_F(BackendTest, StopsGuessesButNotTheRightCode) {
    logIn();
    const std::string code = upload("42");
    for (int guess = 0; guess < WrongTries::LIMIT; ++guess) {
        // Each guess comes from a new account with a new code and by either method, so the address
        // is all that the guesses share, and the count must rest on it.
        logIn();
        EXPECT_EQ(
            refusal(send(guess % 2 ? "GET" : "DELETE", USER_DATA + "WRONG" + std::to_string(guess), "", "shared")),
            NOT_FOUND);
    }
    // Every wrong code from that address is refused alike, but a player behind it with the right code gets in.
    EXPECT_EQ(refusal(send("GET", USER_DATA + "WRONG", "", "shared")), TOO_MANY);
    // The space before the code, as a player may paste it, is ignored. The answer is the number
    // 42, because the uploaded bytes are read as JSON.
    EXPECT_EQ(send("GET", USER_DATA + "%20" + code, "", "shared"), 42);
    EXPECT_EQ(refusal(send("GET", USER_DATA + "WRONG", "", "another")), NOT_FOUND);
    // The count lapses with time, so the address is back to plain refusals.
    now += WrongTries::PERIOD;
    EXPECT_EQ(refusal(send("GET", USER_DATA + "WRONG", "", "shared")), NOT_FOUND);
}

TEST_F(BackendTest, ACodeTakesSoManyWrongTriesFromAnywhere) {
    logIn();
    const std::string code = upload("42");
    std::string nearMiss = code;
    // Only the last character differs, and it is chosen so that the near miss can never equal the
    // code itself.
    nearMiss.back() = code.back() == '2' ? '3' : '2';
    // Each try has an address of its own, so no address reaches its limit and only the count kept
    // for the code can fill up.
    for (int guess = 0; guess < WrongTries::LIMIT; ++guess)
        EXPECT_EQ(refusal(send("GET", USER_DATA + nearMiss, "", "address " + std::to_string(guess))), NOT_FOUND);
    // The code is now closed even to the right spelling from a new address, until the period has
    // passed.
    EXPECT_EQ(refusal(send("GET", USER_DATA + code, "", "owner")), TOO_MANY);
    now += WrongTries::PERIOD;
    EXPECT_EQ(send("GET", USER_DATA + code, "", "owner"), 42);
}

TEST_F(BackendTest, ACodeServesTheFirstDeviceThatRedeemsIt) {
    logIn();
    const std::string giver = authorization, code = upload("42");
    logIn();
    const std::string receiver = authorization;
    EXPECT_EQ(send("GET", USER_DATA + code), 42);
    // The first fetch ties the code to this device, which may fetch again, for instance after a
    // lost answer.
    EXPECT_EQ(send("GET", USER_DATA + code), 42);

    logIn();
    // A third device is told the same as for a code that does not exist, whether it fetches or
    // finishes.
    EXPECT_EQ(refusal(send("GET", USER_DATA + code)), NOT_FOUND);
    EXPECT_EQ(refusal(send("DELETE", USER_DATA + code)), NOT_FOUND);
    authorization = giver;
    // Fetching alone does not end the hand-over: the giver still sees it as open until the
    // receiver sends DELETE.
    EXPECT_EQ(send("GET", "_rest/velquin/userData?type=track"), true);

    // The receiver may finish again, when it has not heard the answer.
    authorization = receiver;
    EXPECT_EQ(send("DELETE", USER_DATA + code), true);
    EXPECT_EQ(send("DELETE", USER_DATA + code), true);
    EXPECT_EQ(refusal(send("GET", USER_DATA + code)), NOT_FOUND);
    authorization = giver;
    EXPECT_EQ(send("GET", "_rest/velquin/userData?type=track"), false);
}

TEST_F(BackendTest, OnlyTheDeviceThatRedeemedACodeFinishesIt) {
    logIn();
    const std::string giver = authorization, code = upload("42");
    // Neither a device that knows the code nor the giver itself ends the hand-over, and the code still serves.
    logIn();
    // No device has fetched the code yet, so there is none that may finish it.
    EXPECT_EQ(refusal(send("DELETE", USER_DATA + code)), NOT_FOUND);
    authorization = giver;
    EXPECT_EQ(refusal(send("DELETE", USER_DATA + code)), NOT_FOUND);
    EXPECT_EQ(send("GET", "_rest/velquin/userData?type=track"), true);

    logIn();
    // This fetch makes the current device the receiver, and only then does its DELETE count.
    EXPECT_EQ(send("GET", USER_DATA + code), 42);
    EXPECT_EQ(send("DELETE", USER_DATA + code), true);
    authorization = giver;
    EXPECT_EQ(send("GET", "_rest/velquin/userData?type=track"), false);
    // Whatever the giver's device brings back, it has no game left to give.
    EXPECT_EQ(refusal(send("POST", "_rest/velquin/userData?code=true", "43")), 403);
}

TEST_F(BackendTest, TakesOnlyTextsThatCanBeTypedForOthersToRead) {
    logIn();
    // The signature of a score covers the bare token, without the scheme before it.
    const std::string token = authorization.substr(std::string_view("OAuth ").size());
    const auto putScore = [&](const std::string& category) {
        // The digest joins token, category and score with nothing between them: for a token T it
        // is taken of Tstage7. It is made for each category anew, so a bad category is refused for
        // its text and not for a wrong signature.
        return rpc("_jsonrpc/score2", "putScore", category, 7, toHex(md5(asBytes(token + category + "7"))));
    };
    ASSERT_EQ(rpc("_jsonrpc/people", "updateDisplayName", "ぽち"), true);
    ASSERT_EQ(putScore("stage")["categoryId"], "stage");
    // A control character, a mark that turns the direction of writing, a joiner between kana, a
    // zero byte and nothing at all. The zero byte needs the explicit length, or the string would
    // end before it.
    const std::string untypeable[] = {"ぽ\aち", "\u202Eぽち", "ぽ\u200Dち", std::string("a\0b", 3), ""};
    // Success may be true or an object with no code, and both give 0.
    const auto codeOf = [](const Json& answer) { return answer.is_object() ? answer.value("code", 0) : 0; };
    for (const std::string& text : untypeable) {
        EXPECT_EQ(codeOf(rpc("_jsonrpc/people", "updateDisplayName", text)), -32602) << text;
        EXPECT_EQ(codeOf(putScore(text)), -32602) << text;
    }
    // Eleven characters are too many, though each of them can be typed.
    EXPECT_EQ(codeOf(rpc("_jsonrpc/people", "updateDisplayName", "ぽちぽちぽちぽちぽちぽ")), -32602);
    const std::string self = rpc("_jsonrpc/people", "getSelf")["id"];
    // The refused names have left the earlier one in place.
    EXPECT_EQ(rpc("_jsonrpc/people", "getSelf")["displayName"], "ぽち");

    logIn();
    EXPECT_EQ(rpc("_jsonrpc/people", "getCachedProfile", self)["displayName"], "ぽち");
    // Read as another player, the list holds the one good category and none of the refused.
    EXPECT_EQ(rpc("_jsonrpc/score2", "listCachedScoreCategories"), Json::parse(R"([{"id":"stage"}])"));
}

TEST_F(BackendTest, StoresARecordThatIsSentAgainOnce) {
    logIn();
    const Json first{{"@c", "HistoryUseCrystal"}, {"created", 1.7e12}, {"crystal", 5}, {"currentCrystal", 10}};
    // It differs from the first only in currentCrystal, which is enough to make it a record of its
    // own.
    const Json second{{"@c", "HistoryUseCrystal"}, {"created", 1.7e12}, {"crystal", 5}, {"currentCrystal", 5}};
    // The first record again with its fields in another order.
    const Json rewritten{{"crystal", 5}, {"currentCrystal", 10}, {"@c", "HistoryUseCrystal"}, {"created", 1.7e12}};
    ASSERT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", Json::array({first})), true);
    // A list that is partly known is accepted, and only its new record is added.
    ASSERT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", Json::array({first, second})), true);
    ASSERT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", Json::array({rewritten})), true);
    // The second record again, with created written as a whole number where the other has a
    // floating-point one. Equal values must count as the same record however they are written.
    ASSERT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", Json::parse(R"([{"@c":"HistoryUseCrystal",
        "created":1700000000000,"crystal":5,"currentCrystal":5}])")),
              true);
    EXPECT_EQ(rpc("_jsonrpc/velquin/history", "getHistories", nullptr, 20).size(), 2u);
}

TEST_F(BackendTest, BoundsWhatOneAddressAndOnePlayerStore) {
    for (int login = 0; login < SIGN_UPS_AN_HOUR; ++login)
        ASSERT_TRUE(send("POST", "_jsonrpc/account", PUBLISH_TOKENS, "crowd").contains("result"));
    EXPECT_EQ(send("POST", "_jsonrpc/account", PUBLISH_TOKENS, "crowd")["error"]["code"], 429);
    EXPECT_TRUE(send("POST", "_jsonrpc/account", PUBLISH_TOKENS, "elsewhere").contains("result"));
    // After an hour the address may sign up again.
    now += MILLIS_PER_HOUR;
    EXPECT_TRUE(send("POST", "_jsonrpc/account", PUBLISH_TOKENS, "crowd").contains("result"));

    logIn();
    // The name alone is as long as a record may be, so the rest of the record takes it over the
    // bound.
    const Json huge{{"@c", "HistoryUseCrystal"}, {"name", std::string(MAX_HISTORY_RECORD_BYTES, 'x')}};
    EXPECT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", Json::array({huge}))["code"], 413);
    Json records = Json::array();
    // The loop includes its bound and so makes one record more than is kept, numbered from 0,
    // which is too many for a single call.
    for (int crystal = 0; crystal <= HISTORIES_KEPT; ++crystal) records.push_back({{"crystal", crystal}});
    EXPECT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", records)["code"], 413);
    records.erase(records.begin());
    ASSERT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", records), true);
    // The store is full with 1 to HISTORIES_KEPT, so this new record pushes out the oldest, number
    // 1, and 2 becomes the lowest of the older ones.
    ASSERT_EQ(rpc("_jsonrpc/velquin/history", "putHistories", Json::array({Json{{"crystal", 0}}})), true);
    int kept = 0;
    Json lowest;
    // Pages run from the newest record to the oldest, each starting after the last key of the one
    // before, until one comes back empty. So lowest ends as the oldest record kept, and the record
    // 0, added last, is seen on the first page.
    for (Json page = rpc("_jsonrpc/velquin/history", "getHistories", nullptr, 100); !page.empty();
         page = rpc("_jsonrpc/velquin/history", "getHistories", page.back()["keyString"], 100)) {
        kept += page.size();
        lowest = page.back()["crystal"];
    }
    EXPECT_EQ(kept, HISTORIES_KEPT);
    EXPECT_EQ(lowest, 2);
}

// The blocks of one player's shelves and of another player interleave, so that a store that makes way on its own shelf
// by the blocks' order alone would take theirs too.
TEST_F(BackendTest, KeepsTheLatestHundredBlocksOfEachShelfApartFromTheOthers) {
    constexpr int KEPT = 100, MORE = 3;
    logIn();
    const std::string player = authorization;
    logIn();
    const std::string other = authorization;
    // Each record is a JSON text, which its read gives back as it was stored.
    const auto record = [](char shelf, int made) { return Json(fmt::format("{}{}", shelf, made)); };
    // A key is kept as its JSON text, ready to be put into a query.
    std::vector<std::string> keys, othersKeys;
    for (int made = 0; made < KEPT + MORE; ++made) {
        authorization = player;
        keys.push_back(send("POST", "_rest/appData", record('a', made).dump()).dump());
        ASSERT_EQ(refusal(send("POST", "_rest/velquin/debugData", record('s', made).dump())), 0);
        authorization = other;
        // The other player stores only in the first three rounds, so these blocks are among the
        // oldest of all and would be the first to go if the shelves were counted together.
        if (made < MORE) othersKeys.push_back(send("POST", "_rest/appData", record('o', made).dump()).dump());
    }
    for (int made = 0; made < MORE; ++made)
        EXPECT_EQ(send("GET", "_rest/appData?key=" + othersKeys[made]), record('o', made)) << made;
    authorization = player;
    for (int made = 0; made < KEPT + MORE; ++made) {
        const Json back = send("GET", "_rest/appData?key=" + keys[made]);
        // Of a0 to a102 the first three have made way, and the latest hundred start at a3.
        if (made < MORE) {
            EXPECT_EQ(refusal(back), NOT_FOUND) << made;
        } else {
            EXPECT_EQ(back, record('a', made)) << made;
        }
    }
    const Json snapshots = send("GET", "_rest/velquin/debugData");
    ASSERT_EQ(snapshots.size(), std::size_t{KEPT});
    // The list runs from the newest to the oldest, so its last entry is s3, the oldest that is
    // kept.
    EXPECT_EQ(send("GET", "_rest/velquin/debugData/" + snapshots.back()["keyString"].get<std::string>()),
              record('s', MORE));
}

TEST(BackendStorageTest, KeepsSoManyBytesOfSnapshotsAndOfTheLog) {
    const TemporaryDirectory files;
    Backend backend(files.path() / "server.db");
    const auto post = [&](const std::string& url, const std::string& body, const std::string& authorization = "") {
        return Json::parse(backend.answer({url, "POST", {{"Authorization", authorization}}, toBytes(body), 0, 0}).body);
    };
    const std::string login =
        "OAuth " + post("_jsonrpc/account", PUBLISH_TOKENS)["result"]["accessToken"].get<std::string>();
    // Five snapshots are far fewer than a shelf holds by number, so the one that goes missing is
    // dropped for its bytes.
    for (int snapshot = 0; snapshot < 5; ++snapshot)
        post("_rest/velquin/debugData", std::string(Backend::MAX_BODY_BYTES, 'x'), login);
    const HttpRequest list{"_rest/velquin/debugData", "GET", {{"Authorization", login}}, {}, 0, 0};
    EXPECT_EQ(Json::parse(backend.answer(list).body).size(), 4u);

    const std::string record = R"({"jsonrpc":"2.0","id":1,"method":"log","params":[0,"Velquin","ERROR",null,"",")" +
                               std::string(60'000, 'x') + R"("]})";
    // These make 400 * 60,000 = 24 million bytes, well over the bound of 16 << 20, or 16,777,216.
    for (int sent = 0; sent < 400; ++sent) post("_jsonrpc/systemLog", record);
    Database stored(files.path() / "server.db");
    const Json kept = stored.row("SELECT count(*) AS count, sum(length(record)) AS bytes FROM log");
    EXPECT_LE(kept["bytes"], 16 << 20);
    // About 279 records of this size fit within the bound. More than 200 left shows that the log
    // drops its oldest part and does not start over.
    EXPECT_GT(kept["count"], 200);
}

// A block is bound where it lies, and SQLite copies it only as it makes the row: a copy of its own for the statement,
// with the two that the server made of each 4 MB body stored, stood at its peak as a crowd's uploads ended together.
TEST(BackendStorageTest, StoresABlockWithNoCopyButTheRows) {
    const TemporaryDirectory files;
    Database database(files.path() / "server.db");
    database.execute("CREATE TABLE blocks (bytes BLOB)");
    const Bytes block(Backend::MAX_BODY_BYTES, 'x');
    // The first fills the cache of pages, which then stays as it is.
    database.run("INSERT INTO blocks VALUES (?)", ByteView(block));
    const std::int64_t before = sqlite3_memory_used();
    // Resets the peak to the memory in use now, so that the first insert does not count.
    sqlite3_memory_highwater(1);
    database.run("INSERT INTO blocks VALUES (?)", ByteView(block));
    // One copy of the block fits under one and a half times its size, and two would not.
    EXPECT_LT(sqlite3_memory_highwater(0) - before, Backend::MAX_BODY_BYTES * 3 / 2);
    EXPECT_EQ(database.value("SELECT count(*) FROM blocks WHERE bytes = ?", ByteView(block)), 2);
}

TEST(BackendStorageTest, ForgetsWhatItCountsForAnHourByItsMomentAloneAndReadsNoOtherRow) {
    const TemporaryDirectory files;
    // The backend is here only to create the tables, so it must be made before the plans are asked
    // for.
    const Backend backend(files.path() / "server.db");
    Database stored(files.path() / "server.db");
    // Each is run at a login, a keyed write or a wrong code, beside the rows of all the others of the hour.
    for (const char* forgetting : {
             "EXPLAIN QUERY PLAN DELETE FROM signUps WHERE moment <= ?",
             "EXPLAIN QUERY PLAN DELETE FROM wrongTries WHERE moment <= ?",
             "EXPLAIN QUERY PLAN DELETE FROM loginKeys WHERE moment <= ?",
             "EXPLAIN QUERY PLAN DELETE FROM callKeys WHERE moment <= ?",
             "EXPLAIN QUERY PLAN DELETE FROM names WHERE typed <= ?",
         }) {
        const Json plan = stored.rows(forgetting, 0);
        // An empty plan would pass the loop below without a single check.
        ASSERT_FALSE(plan.empty()) << forgetting;
        // SQLite says SEARCH for a step that goes by an index or key, and SCAN for one that reads
        // the whole table.
        for (const Json& step : plan)
            EXPECT_THAT(step["detail"].get<std::string>(), testing::StartsWith("SEARCH")) << forgetting;
    }
}

TEST(BackendStorageTest, HandsOutNoTextThatAnEarlierVersionTookUntyped) {
    const TemporaryDirectory files;
    Backend backend(files.path() / "server.db");
    const auto call = [&](const std::string& url, const Json& body, const std::string& authorization = "") {
        return Json::parse(backend.answer({url, "POST", {{"Authorization", authorization}}, toBytes(body.dump()), 0, 0})
                               .body)["result"];
    };
    const auto rpc = [&](const std::string& url, const std::string& method, const Json& params,
                         const std::string& authorization = "") {
        return call(url, {{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", params}}, authorization);
    };
    const std::string login =
        "OAuth " + rpc("_jsonrpc/account", "publishTokens", {"Velquin"})["accessToken"].get<std::string>();
    const std::string self = rpc("_jsonrpc/people", "getSelf", Json::array(), login)["id"];
    // A second connection to the same file writes rows past the checks that a request would meet.
    Database stored(files.path() / "server.db");
    // With no condition this changes each user, and the login above made the only one.
    stored.run("UPDATE users SET displayName = ?", "\u202Eぽち");
    stored.run("INSERT INTO scores VALUES (?, ?, 1)", "ぽ\aち", self);

    // A stored name that fails the rules is answered as null, and a category is left out of its
    // list.
    EXPECT_EQ(rpc("_jsonrpc/people", "getSelf", Json::array(), login)["displayName"], nullptr);
    EXPECT_EQ(rpc("_jsonrpc/people", "getCachedProfile", {self}, login)["displayName"], nullptr);
    EXPECT_EQ(rpc("_jsonrpc/score2", "listCachedScoreCategories", Json::array()), Json::array());
}

TEST_F(BackendTest, TakesOnlyNamesThatTheNameInputGives) {
    logIn();
    // Length is counted in UTF-16 units, eight at most apart from the one longer name in the list:
    // 𠮷 takes two, so four of them fill the name and one letter more is refused. The family takes
    // 2 + 1 + 2 + 1 + 2 = 8. A joiner passes between emoji, but not between kana or at either end.
    const std::pair<std::string, bool> names[] = {
        {"ぽち", true},
        {"12345678", true},
        {"𠮷𠮷𠮷𠮷", true},
        {"毛むくじゃらぴるけ", true},
        {"👨\u200D👩\u200D👧", true},
        {"❤\uFE0F\u200D🔥", true},
        {"", false},
        {"123456789", false},
        {"𠮷𠮷𠮷𠮷a", false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"\u202Eすけ", false},
        {"す\u200Bけ", false},
        {"す\u200Dけ", false},
        {"\u200D👨", false},
        {"👨\u200D", false},
        {"すけ\x7F", false},
        {"ぽ ち", false},
        {"ぽ・ち", false},
        {"ａ", false},
    };
    Json typed = Json::array();
    for (const auto& [name, isName] : names) {
        const Json answer = rpc("_jsonrpc/velquin/diagnose", "recordName", name);
        // A refusal is an error object, which never equals true.
        EXPECT_EQ(answer == true, isName) << name;
        if (isName) typed.push_back(name);
    }
    // The list must hold each accepted name and no refused one, in whatever order.
    EXPECT_THAT(rpc("_jsonrpc/velquin/diagnose", "getCachedTrends"), testing::UnorderedElementsAreArray(typed));
}

TEST_F(BackendTest, AnAccessTokenBuysNothingThatOutlivesIt) {
    const Json tokens = send("POST", "_jsonrpc/account", PUBLISH_TOKENS)["result"];
    // Paying with the access token gives the same token back and no refresh token, so whoever
    // holds it gains no time.
    const Json bought = rpc("_jsonrpc/account", "getAppTokens", tokens["accessToken"]);
    EXPECT_EQ(bought["accessToken"], tokens["accessToken"]);
    EXPECT_EQ(bought["refreshToken"], "");
    EXPECT_TRUE(rpc("_jsonrpc/account", "refreshAppTokens", tokens["refreshToken"]).contains("accessToken"));

    // The first access token still works after the refresh above.
    authorization = "OAuth " + tokens["accessToken"].get<std::string>();
    const std::string self = rpc("_jsonrpc/people", "getSelf")["id"];
    EXPECT_EQ(rpc("_jsonrpc/people", "getCachedProfile", self)["id"], self);

    now += ACCESS_TOKEN_LIFE;
    EXPECT_EQ(rpc("_jsonrpc/account", "getAppTokens", tokens["accessToken"])["code"], 1102);
    // The authToken outlives the access token and buys a new set, with a refresh token that works.
    const Json renewed = rpc("_jsonrpc/account", "getAppTokens", tokens["authToken"]);
    EXPECT_NE(renewed["refreshToken"], tokens["refreshToken"]);
    EXPECT_TRUE(rpc("_jsonrpc/account", "refreshAppTokens", renewed["refreshToken"]).contains("accessToken"));
}

TEST_F(BackendTest, ALoginSentAgainWithItsKeyIsTheSameAccountForAnHourAndCostsNoMore) {
    // Sends the same login under a given key, by default from one address, and returns the tokens
    // or else the error.
    const auto publish = [&](const std::string& key, const char* address = "phone") {
        const HttpRequest request{"_jsonrpc/account",      "POST", {{"Idempotency-Key", key}},
                                  toBytes(PUBLISH_TOKENS), 0,      now};
        const Json reply = Json::parse(backend.answer(request, address).body);
        return reply.contains("result") ? reply["result"] : reply["error"];
    };
    // Returns the user's id, or the error code if the token is refused. It also makes these tokens
    // the current authorization.
    const auto owner = [&](const Json& tokens) {
        authorization = "OAuth " + tokens["accessToken"].get<std::string>();
        const Json self = rpc("_jsonrpc/people", "getSelf");
        return self.contains("id") ? self["id"] : self["code"];
    };
    const std::string key(32, 'k');
    const Json first = publish(key);
    // The second login under the key has to come before the first tokens are tried, since it is
    // what voids them.
    const Json user = owner(publish(key));
    EXPECT_EQ(owner(first), 1101) << "the tokens that went unheard are void";
    EXPECT_EQ(rpc("_jsonrpc/account", "refreshAppTokens", first["refreshToken"])["code"], 1100);
    EXPECT_EQ(rpc("_jsonrpc/account", "getAppTokens", first["authToken"])["code"], 1101);
    // Counting starts at 1 because the first key has used one sign-up, and sending it again has
    // used none.
    for (int login = 1; login < SIGN_UPS_AN_HOUR; ++login)
        ASSERT_TRUE(publish(std::to_string(login) + key).contains("accessToken"));
    // A new key is a new sign-up, and the address has none left.
    EXPECT_EQ(publish("other" + key)["code"], TOO_MANY);
    EXPECT_EQ(owner(publish(key)), user) << "a login sent again passes the address's bound";

    EXPECT_EQ(publish("short", "elsewhere")["code"], -32602);
    now += MILLIS_PER_HOUR;
    // An hour later the key is forgotten, and the same key makes a new account.
    EXPECT_NE(owner(publish(key, "elsewhere")), user);
}

TEST(BackendRestartTest, KeepsItsCountsOfTriesAndLogins) {
    const TemporaryDirectory files;
    const auto publish = [](Backend& backend) {
        const HttpRequest request{"_jsonrpc/account", "POST", {}, toBytes(PUBLISH_TOKENS), 0, 0};
        return Json::parse(backend.answer(request, "crowd").body);
    };
    const auto guess = [](Backend& backend, const Json& tokens) {
        const HttpRequest request{USER_DATA + "WRONG",
                                  "GET",
                                  {{"Authorization", "OAuth " + tokens["accessToken"].get<std::string>()}},
                                  {},
                                  0,
                                  0};
        return Json::parse(backend.answer(request, "crowd").body)["error"]["code"];
    };
    Json tokens;
    {
        Backend backend(files.path() / "server.db");
        // All requests bear the moment 0, so no count can lapse between the two backends. The
        // tokens of the last login are kept for the guesses.
        for (int login = 0; login < SIGN_UPS_AN_HOUR; ++login) tokens = publish(backend)["result"];
        for (int wrong = 0; wrong < WrongTries::LIMIT; ++wrong) ASSERT_EQ(guess(backend, tokens), 404);
    }
    // The first backend has been destroyed by now, so the counts can come only from the file.
    Backend backend(files.path() / "server.db");
    EXPECT_EQ(publish(backend)["error"]["code"], 429);
    // The guess uses a token from before the restart, and 429 in place of 401 shows that the login
    // was kept too.
    EXPECT_EQ(guess(backend, tokens), 429);
}

TEST_F(BackendTest, BoundsABodyOfUnknownLength) {
    const HttpServer http(backend, {});
    logIn();
    // The address ends in a slash, which is cut off because the paths below begin with one.
    httplib::Client client(http.url().substr(0, http.url().size() - 1));
    client.set_default_headers({{"Authorization", authorization}});
    // Packed, a long run of one letter is small on its way, and its true size shows only as it is
    // unpacked.
    client.set_compress(true);
    const auto reply = client.Post("/_rest/appData", std::string(2 * Backend::MAX_BODY_BYTES, 'x'), "text/plain");
    // The server may close the connection before the client has read an answer, so no reply is
    // accepted as well as 413.
    EXPECT_TRUE(!reply || reply->status == 413);
    // Whatever the client heard, nothing of the body may have been stored.
    EXPECT_EQ(send("GET", "_rest/appData?version=latest")["error"]["code"], 404);
}

TEST(ServerProgramTest, AnAcknowledgedUploadSurvivesAKillAndAStop) {
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed" : "stopped");
        const TemporaryDirectory files;
        const FilePath file = files.path() / "server.db";
        httplib::Headers login;
        {
            // The server lives for this block only. In the killed round no stop is asked for, and
            // it ends as the block does.
            ServerProcess server(file);
            httplib::Client client(server.url);
            login = {{"Authorization",
                      authorizationFrom(client.Post("/_jsonrpc/account", PUBLISH_TOKENS, "text/plain")->body)}};
            // Enough that the journal is being copied into the file as the server ends.
            for (int stored = 0; stored < 600; ++stored)
                ASSERT_EQ(client.Post("/_rest/appData", login, std::string(20'000, 'x'), "text/plain")->status, 200);
            // Stored last, so that the latest block tells whether the final acknowledged write was
            // kept.
            ASSERT_EQ(client.Post("/_rest/appData", login, "kept", "text/plain")->status, 200);
            if (!isKilled) {
                EXPECT_TRUE(server.stop());
                // All of it is in the file.
                EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
            }
        }
        // The file is checked and closed again before the next server opens it.
        EXPECT_EQ(Database(file).value("PRAGMA integrity_check"), "ok");
        const ServerProcess server(file);
        // The login from before the end is used again, so this needs both the account and the
        // block to have survived.
        EXPECT_EQ(httplib::Client(server.url).Get("/_rest/appData?version=latest", login)->body, "kept");
    }
}

}  // namespace
}  // namespace server
