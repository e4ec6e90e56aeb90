// Writes that come again with the key that they first came with, as the client sends a call again when it has heard
// no byte of its answer.

#include "server/Repeats.h"

#include <gmock/gmock.h>

#include "server/Backend.h"

namespace server {
namespace {

constexpr const char* PUBLISH_TOKENS = R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})";
const std::string USER_DATA = "_rest/velquin/userData";

std::string keyOf(int seed) {
    return fmt::format("{:032}", seed);
}

/// A backend on a file, so that what it keeps can be counted beside it.
class RepeatTest : public testing::Test {
protected:
    struct Caller {
        std::string authorization;
        std::string address = "phone";
    };

    HttpResponse send(const Caller& caller, const std::string& method, const std::string& url, std::string_view body,
                      const std::string& key) {
        HttpHeaders headers{{"Authorization", caller.authorization}};
        if (!key.empty()) headers.push_back({"Idempotency-Key", key});
        return backend.answer({url, method, std::move(headers), toBytes(body), 0, now}, caller.address);
    }
    /// The answer's JSON, or null for bytes.
    static Json jsonOf(const HttpResponse& response) { return Json::parse(response.body, nullptr, false); }
    /// The code of a refusal, and 0 for an answer.
    static int refusal(const HttpResponse& response) {
        const Json reply = jsonOf(response);
        return reply.is_object() && reply.contains("error") ? reply["error"]["code"].get<int>() : 0;
    }
    Caller logIn(const std::string& address = "phone") {
        const Json reply = jsonOf(send({"", address}, "POST", "_jsonrpc/account", PUBLISH_TOKENS, ""));
        return {"OAuth " + reply["result"]["accessToken"].get<std::string>(), address};
    }
    std::int64_t count(const char* sql) { return stored.value(sql); }

    TemporaryDirectory files;
    Backend backend{files.path() / "server.db"};
    Database stored{files.path() / "server.db"};
    Millis now = 0;
};

/// A write of each service that keeps one more row each time that it is done.
struct Write {
    const char* name;
    const char* method;
    std::string url;
    std::string body;
    /// Another write of the same kind.
    std::string otherBody;
    /// How many it has kept.
    const char* count;
    /// Whether it is known by its caller's address, as a call without a token is.
    bool isByAddress = false;
};

const Write WRITES[] = {
    {"a backup", "POST", USER_DATA, "backup", "other", "SELECT count(*) FROM blocks WHERE shelf = 'backup'"},
    {"an app datum", "POST", "_rest/appData?name=save", "datum", "other",
     "SELECT count(*) FROM blocks WHERE shelf = 'appData'"},
    {"a snapshot", "POST", "_rest/velquin/debugData", "snapshot", "other",
     "SELECT count(*) FROM blocks WHERE shelf = 'snapshot'"},
    {"a log record", "POST", "_jsonrpc/systemLog",
     R"({"jsonrpc":"2.0","id":3,"method":"log","params":[0,"Velquin","ERROR",null,"tag",{}]})",
     R"({"jsonrpc":"2.0","id":3,"method":"log","params":[1,"Velquin","ERROR",null,"tag",{}]})",
     "SELECT count(*) FROM log", true},
};

TEST_F(RepeatTest, AWriteSentAgainWithItsKeyIsDoneOnceAndAnsweredAsAtFirst) {
    const Caller player = logIn(), other = logIn("elsewhere");
    for (const Write& write : WRITES) {
        SCOPED_TRACE(write.name);
        const std::string key = keyOf(static_cast<int>(&write - WRITES));
        const Caller caller = write.isByAddress ? Caller{"", "phone"} : player;
        const HttpResponse first = send(caller, write.method, write.url, write.body, key);
        ASSERT_EQ(refusal(first), 0) << asText(first.body);
        now += 1000;
        for (int again = 0; again < 3; ++again) {
            const HttpResponse repeat = send(caller, write.method, write.url, write.body, key);
            EXPECT_EQ(repeat.status, first.status);
            EXPECT_EQ(findHeader(repeat.headers, "Content-Type"), findHeader(first.headers, "Content-Type"));
            EXPECT_EQ(asText(repeat.body), asText(first.body));
        }
        EXPECT_EQ(count(write.count), 1);

        // The same key with other bytes is no repeat, and is refused.
        EXPECT_EQ(refusal(send(caller, write.method, write.url, write.otherBody, key)), -32602);
        EXPECT_EQ(count(write.count), 1);
        // The key is known with its caller only: another player's, or another address's, is its own.
        const Caller stranger = write.isByAddress ? Caller{"", "elsewhere"} : other;
        EXPECT_EQ(refusal(send(stranger, write.method, write.url, write.body, key)), 0);
        EXPECT_EQ(count(write.count), 2);
        // A client that sends no key is answered as it always was.
        send(caller, write.method, write.url, write.body, "");
        send(caller, write.method, write.url, write.body, "");
        EXPECT_EQ(count(write.count), 4);
    }
}

TEST_F(RepeatTest, ACodeIssuedAgainReplacesTheFirstWithNoSecondBackup) {
    const Caller giver = logIn();
    const std::string key = keyOf(2);
    const std::string first = jsonOf(send(giver, "POST", USER_DATA + "?code=true", "42", key));
    const std::string again = jsonOf(send(giver, "POST", USER_DATA + "?code=true", "42", key));
    EXPECT_EQ(count("SELECT count(*) FROM blocks WHERE shelf = 'backup'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM handOvers"), 1);

    const Caller receiver = logIn("elsewhere");
    EXPECT_EQ(refusal(send(receiver, "GET", USER_DATA + "?code=" + first, "", "")), 404) << "nobody heard it";
    EXPECT_EQ(jsonOf(send(receiver, "GET", USER_DATA + "?code=" + again, "", "")), 42);
}

TEST_F(RepeatTest, AWrongCodeSentAgainCountsOnceButEveryOtherCodeCounts) {
    const Caller giver = logIn();
    const std::string code = jsonOf(send(giver, "POST", USER_DATA + "?code=true", "42", ""));
    std::string nearMiss = code;
    nearMiss.back() = code.back() == '2' ? '3' : '2';
    for (const char* method : {"GET", "DELETE"}) {
        SCOPED_TRACE(method);
        now += WrongTries::PERIOD;
        const Caller guesser = logIn(method);
        for (int again = 0; again < 2 * WrongTries::LIMIT; ++again)
            ASSERT_EQ(refusal(send(guesser, method, USER_DATA + "?code=" + nearMiss, "", keyOf(3))), 404);
        // What the client sends again counts once; a guesser that keeps its key for other codes gains nothing.
        for (int guess = 2; guess <= WrongTries::LIMIT; ++guess) {
            const std::string wrong = nearMiss.substr(0, 4) + fmt::format("{:08}", guess);
            ASSERT_EQ(refusal(send(guesser, method, USER_DATA + "?code=" + wrong, "", keyOf(3))), 404) << guess;
        }
        EXPECT_EQ(refusal(send(guesser, method, USER_DATA + "?code=WRONG", "", keyOf(3))), 429);
        EXPECT_EQ(refusal(send(guesser, method, USER_DATA + "?code=" + code, "", keyOf(4))), 429)
            << "the near miss and the guesses that begin like the code spend its tries";
    }
}

TEST_F(RepeatTest, KeysAreForgottenAfterTheHourAndPastTheirBound) {
    const Write& log = WRITES[3];
    const Caller anybody{"", "crowd"};
    const auto store = [&](int seed) { send(anybody, log.method, log.url, log.body, keyOf(seed)); };
    for (int seed = 0; seed < KEYS_HELD; ++seed, ++now) store(seed);
    EXPECT_EQ(count("SELECT count(*) FROM callKeys"), KEYS_HELD);
    store(KEYS_HELD);
    EXPECT_EQ(count("SELECT count(*) FROM callKeys"), KEYS_KEPT);
    EXPECT_EQ(count(log.count), KEYS_HELD + 1);

    store(KEYS_HELD - KEYS_KEPT);
    EXPECT_EQ(count(log.count), KEYS_HELD + 2) << "the oldest keys made way";
    store(KEYS_HELD - KEYS_KEPT + 1);
    EXPECT_EQ(count(log.count), KEYS_HELD + 2);
    now += KEY_LIFE;
    store(KEYS_HELD - KEYS_KEPT + 1);
    EXPECT_EQ(count(log.count), KEYS_HELD + 3);
    EXPECT_EQ(count("SELECT count(*) FROM callKeys"), 1);

    EXPECT_EQ(refusal(send(anybody, log.method, log.url, log.body, "short")), -32602);
}

}  // namespace
}  // namespace server
