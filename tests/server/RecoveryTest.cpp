// The client against a server within the process, whose clock and answers the test has in hand.

#include "game/service/debug/DebugService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/diagnose/NameImpressionHolder.h"
#include "orvel/time/DateSource.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/native/Desktop.h"
#include "server/Install.h"
#include "server/services/Accounts.h"

namespace game {
namespace {

using testing::ElementsAre;

// Requests from the client under test go to respond, which logs each one and answers it with a
// forced reply or from a real backend held in memory. A test logs in, spoils a token, a reply or
// the clock, then compares the logged calls, in order, with what the client should have sent.
class RecoveryTest : public testing::Test {
protected:
    static constexpr std::string_view URL = "https://server.invalid/";

    // A JSON-RPC call is logged by the method in its body. A body that is no JSON object, such as
    // that of a plain download, parses without throwing and is logged by its HTTP verb, so "GET"
    // is also a key for forced replies.
    HttpResponse respond(HttpRequest request) {
        const Json body = Json::parse(request.body, nullptr, false);
        calls.push_back(body.is_object() ? body["method"].get<std::string>() : request.method);
        if (const auto forced = forcedReplies.find(calls.back()); forced != forcedReplies.end()) return forced->second;
        request.url.erase(0, URL.size());
        // Moving the sending time is what makes the server's clock seem to run ahead of the
        // phone's.
        request.sentAt += serverAhead;
        return backend.answer(request);
    }

    static HttpResponse jsonReply(std::string_view text, int status = 200) {
        return {status, {{"content-type", "application/json; charset=utf-8"}}, toBytes(text)};
    }
    // The refusal comes with status 200 and the error in the body. It holds for every later call
    // of that method until the map is changed.
    void refuse(const std::string& method, int code) {
        forcedReplies[method] = jsonReply(fmt::format(R"({{"jsonrpc":"2.0","error":{{"code":{}}}}})", code));
    }
    // Clearing the log leaves out the calls of the login, so a test lists only its own.
    void logIn() {
        phone.answer($w()->connect());
        calls.clear();
    }

    std::vector<std::string> calls;
    std::map<std::string, HttpResponse> forcedReplies;
    Millis serverAhead = 0;
    server::Backend backend{":memory:"};
    TemporaryDirectory files;
    // Declared last, as its callback uses the members above: they are built before it and
    // destroyed after it.
    Install phone{files.path(), std::string(URL), [this] {
                      Runtime::current().clock().set(1'700'000'000'000);
                      HttpClient::current().serve(std::string(URL), std::bind_front(&RecoveryTest::respond, this));
                  }};
};

TEST_F(RecoveryTest, RenewsAnExpiredOrUnknownTokenAndKeepsTheUser) {
    logIn();
    const std::string userId = $w()->config().user->id, authToken = $w()->config().appTokens->authToken;

    // The clock skips by seconds while the life is in milliseconds, hence the division.
    phone.runtime.clock().skip(server::ACCESS_TOKEN_LIFE / MILLIS_PER_SECOND);
    EXPECT_EQ(phone.answer($w()->people.getSelf()).id, userId);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("getSelf", "refreshAppTokens", "getSelf"));

    // The server does not know this token, so a refresh alone is not enough: getAppTokens has to
    // come first.
    $w()->config().appTokens->accessToken = "lost";
    EXPECT_EQ(phone.answer($w()->people.getSelf()).id, userId);
    EXPECT_THAT(calls, ElementsAre("getSelf", "getAppTokens", "refreshAppTokens", "getSelf"));
    // An unchanged authToken shows that the user was recovered and not registered anew.
    EXPECT_EQ($w()->config().appTokens->authToken, authToken);
}

TEST_F(RecoveryTest, KeepsItsRefreshTokenWhenAnAccessTokenBuysNone) {
    logIn();
    const std::string userId = $w()->config().user->id, refreshToken = $w()->config().appTokens->refreshToken;
    // The server gives the access token back, and no refresh token, every time that the call is refused.
    refuse("getSelf", 1101);
    EXPECT_EQ(phone.errorCode($w()->people.getSelf()), 1101);
    EXPECT_THAT(std::exchange(calls, {}), testing::Contains("getAppTokens"));
    EXPECT_EQ($w()->config().appTokens->refreshToken, refreshToken);

    // Without this getSelf would still be refused. The expired access token then forces a refresh,
    // which works only if the refresh token was kept.
    forcedReplies.clear();
    phone.runtime.clock().skip(server::ACCESS_TOKEN_LIFE / MILLIS_PER_SECOND);
    EXPECT_EQ(phone.answer($w()->people.getSelf()).id, userId);
}

TEST_F(RecoveryTest, GivesUpOnAServerThatTakesNoToken) {
    logIn();
    refuse("getSelf", 1102);
    EXPECT_EQ(phone.errorCode($w()->people.getSelf()), 1102);
    // Two refreshes are tried, and the third refusal of getSelf reaches the caller.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("getSelf", "refreshAppTokens", "getSelf", "refreshAppTokens", "getSelf"));

    // getSelf is still refused from above, so now the refresh fails too and the client stops
    // without another try.
    refuse("refreshAppTokens", 1102);
    EXPECT_EQ(phone.errorCode($w()->people.getSelf()), 1102);
    EXPECT_THAT(calls, ElementsAre("getSelf", "refreshAppTokens"));
}

TEST_F(RecoveryTest, LogsInAfreshWhenTheServerHasForgottenTheUser) {
    logIn();
    const std::string userId = $w()->config().user->id;
    // None of the three tokens is known to the server, so no step of the recovery can succeed and
    // a new user is the only way on.
    $w()->config().appTokens = AppTokens{.authToken = "a", .accessToken = "b", .refreshToken = "c"};
    EXPECT_NE(phone.answer($w()->connect(/*forceRefresh=*/true)).id, userId);
}

TEST_F(RecoveryTest, TakesNoNonsenseForSuccess) {
    logIn();
    UserData::current().heroName = "たろう";
    // In turn: a wrong content type, a failing status, a bare number, broken JSON, and an envelope
    // with neither result nor error.
    const HttpResponse replies[] = {
        {.headers = {{"content-type", "text/html"}}, .body = toBytes("false")},
        jsonReply("false", 502),
        jsonReply("0"),
        jsonReply("{"),
        jsonReply(R"({"jsonrpc":"2.0"})"),
    };
    for (const HttpResponse& reply : replies) {
        SCOPED_TRACE(asText(reply.body));
        forcedReplies = {{"GET", reply}, {"echo", reply}};
        EXPECT_EQ(phone.errorCode($userData().trackAccess()), ErrorCode::INTERNAL_ERROR);
        EXPECT_EQ(phone.errorCode($w()->jsonRpcTest.echo(1)), ErrorCode::INTERNAL_ERROR);
    }
    EXPECT_EQ(UserData::current().heroName, "たろう");
}

TEST_F(RecoveryTest, ACutSnapshotChangesNothing) {
    logIn();
    UserData::current().heroName = "たろう";
    Bytes snapshot = UserData::current().toByteArray();
    snapshot.pop_back();
    forcedReplies["GET"] = {.body = snapshot};

    // Changed after the snapshot was taken, so that a load applied in part would show by bringing
    // the old name back.
    UserData::current().heroName = "はなこ";
    EXPECT_THROW(phone.answer(DebugService::current().downloadUserData("key")), FormatError);
    EXPECT_EQ(UserData::current().heroName, "はなこ");
}

TEST_F(RecoveryTest, FollowsTheServersClockOnlyWithinThreeMinutes) {
    const auto offsetAfterCall = [&](Millis ahead) {
        serverAhead = ahead;
        phone.answer($w()->jsonRpcTest.echo(1));
        return static_cast<double>(DateSource::currentDate() - phone.runtime.clock().now());
    };
    // One second over the limit of 180 seconds is ignored, and one second under it is followed in
    // full. The refused offset goes first, while there is no earlier one to mistake for it.
    EXPECT_NEAR(offsetAfterCall(181'000), 0, 100);
    EXPECT_NEAR(offsetAfterCall(179'000), 179'000, 100);
}

TEST_F(RecoveryTest, ASignedInAddressIsGivenAndNotOpened) {
    logIn();
    forcedReplies["publishOnetimeLoginUrl"] = jsonReply(R"({"jsonrpc":"2.0","result":"https://web.invalid/once"})");
    EXPECT_EQ(phone.answer($w()->navigateToUrlWithLogin("a b")), "https://web.invalid/once?continue=a%20b");
    EXPECT_THAT(Desktop::current().openedUrls(), testing::IsEmpty());
}

TEST_F(RecoveryTest, NamesThatLeadElsewhereAreNeverSent) {
    logIn();
    // Put into a path, these would be an empty segment, a step to another directory, an extra
    // segment or a broken line.
    for (const char* name : {"", ".", "..", "a/b", "a\nb"}) {
        EXPECT_THROW(phone.answer($w()->getProfileImage(name, "twitter")), ArgumentError) << name;
        EXPECT_THROW(phone.answer($w()->getProfileImage("1", name)), ArgumentError) << name;
    }
    EXPECT_THROW(phone.answer(DebugService::current().downloadUserData("..")), ArgumentError);
    // The empty log shows that the names are refused before a request is made.
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(RecoveryTest, OffersNoTrendNameThatNobodyCouldType) {
    const TemporaryDirectory installed;
    single<Disk>().installDirectory = installed.path();
    const Json parts{
        {"familyNames", {"山"}}, {"maleLastNames", {"太"}}, {"femaleLastNames", {"花"}}, {"commonLastNames", {"薫"}}};
    Files::writeText(Files::installed(NameImpressionHolder::FILE_NAME), writeJson(parts));
    // The raw string leaves the escapes to the JSON parser, so the direction marks and the null
    // character arrive inside the names.
    forcedReplies["getCachedTrends"] =
        jsonReply(R"({"jsonrpc":"2.0","result":["\u202eすけ","ぽ\u0000ち","\u2066ぽち\u2069","ぽち"]})");

    DiagnoseService& service = DiagnoseService::current();
    phone.answer(service.getTrendNames());
    // The names are drawn at random, so one draw could pass by luck.
    for (int call = 0; call < 5; ++call) {
        const std::vector<std::string> names = service.getRandomNames();
        // This must stop the test, since the next line reads three names from the front.
        ASSERT_GE(names.size(), 3u);
        EXPECT_THAT(std::vector(names.begin(), names.begin() + 3), testing::Each("ぽち"));
    }
}

}  // namespace
}  // namespace game
