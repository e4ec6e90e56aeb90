// The platform client and the game's services against the real server, over a socket.

#include "game/model/member/Member.h"
#include "game/model/util/PlayerMessages.h"
#include "game/service/GameServer.h"
#include "game/service/debug/DebugService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/history/HistoryService.h"
#include "orvel/wobbix/model/AppInfo.h"
#include "orvel/wobbix/model/ScoreCategory.h"
#include "orvel/wobbix/model/Scores.h"
#include "platform/core/Log.h"
#include "server/Database.h"
#include "server/Install.h"
#include "support/CuttingRelay.h"
#include "support/SelfSignedCertificate.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

// One server and one database for each test, with devices as directories beside them. Launching a
// name again goes on with what that device stored; a new name is a new device.
class ClientTest : public testing::Test {
protected:
    /// Ends the run before, as only one can be under way.
    Install& launch(const std::string& device, const std::function<void()>& prepare = {}) {
        install.reset();
        return install.emplace(files.path() / device, http.url(), prepare);
    }

    static UserData& record() { return UserData::current(); }

    // Members are destroyed from the last to the first: the run ends, then the server, then the
    // backend it answers from, and last the directory that holds the database. Another order would
    // leave one using what is already gone.
    TemporaryDirectory files;
    server::Backend backend{files.path() / "server.db"};
    server::HttpServer http{backend, {}};
    // Empty until a test launches. Tests that need another URL, for a relay or TLS, build their
    // own Install instead.
    std::optional<Install> install;
};

TEST_F(ClientTest, LogsInOnceAndLeavesNoTokenToBeRead) {
    const LogCapture log;
    launch("phone", [] { WobbixRpc::DEBUG_MODE() = true; });
    EXPECT_FALSE($w()->isConnected());

    // Both calls start before there is any login, so both need one at the same time and have to
    // share it.
    const auto first = GameServer::recordName("たろう"), second = GameServer::recordName("はなこ");
    install->answer(Futures::parallel(first, second));
    // Copied, as the next launch ends the run whose configuration holds them.
    const AppTokens tokens = *$w()->config().appTokens;
    const std::string userId = $w()->config().user->id;
    EXPECT_LT(log.text.find("publishTokens"), log.text.find("getSelf"));
    EXPECT_LT(log.text.find("getSelf"), log.text.find("recordName"));

    launch("phone", [] { WobbixRpc::DEBUG_MODE() = true; });
    EXPECT_EQ(install->answer($w()->people.getSelf()).id, userId);
    // The first and the last mention are the same one, so the second run made no login of its own.
    // That there is a mention at all follows from the order checked above, as npos is less than
    // nothing.
    EXPECT_EQ(log.text.find("publishTokens"), log.text.rfind("publishTokens"));

    // Gathers every place where a token could be left: the log of both runs, the printed
    // configuration and each file under the directory, the server's database among them.
    std::string everything = log.text + $w()->config().toString();
    for (const auto& file : std::filesystem::recursive_directory_iterator(files.path())) {
        if (file.is_regular_file()) everything += Files::readText(file);
    }
    // An empty token would fail here too, as an empty string is found at 0.
    for (const std::string& token : {tokens.authToken, tokens.accessToken, tokens.refreshToken})
        EXPECT_EQ(everything.find(token), std::string::npos);
}

TEST_F(ClientTest, SpeaksTls) {
    const FilePath pem = files.path() / "localhost.pem";
    SelfSignedCertificate().save(pem);
    // A second server on the same backend. The one PEM file serves as both certificate and key.
    const server::HttpServer secure(backend, {.certificate = pem, .key = pem});
    ASSERT_TRUE(secure.url().starts_with("https://127.0.0.1:"));
    // The certificate names localhost, which the client resolves by itself: a machine without a hosts file passes.
    const std::string url = "https://localhost" + secure.url().substr(std::string_view("https://127.0.0.1").size());

    // The certificate is signed by itself, so no authority vouches for it: the client has to be
    // told to trust it.
    Install phone(files.path() / "phone", url, [&] { HttpClient::current().trustedCertificates = pem; });
    EXPECT_THAT(phone.answer($w()->people.getSelf()).id, testing::Not(IsEmpty()));
}

TEST_F(ClientTest, ACallCutBeforeItsAnswerIsSentAgain) {
    CuttingRelay relay(portOf(http.url()), /*cuts=*/0, CuttingRelay::Cut::RESET);
    Install phone(files.path() / "phone", relay.url());
    // Functions rather than futures, so that each call starts only after its drop has been set up,
    // and afresh for each way of dropping.
    const std::pair<const char*, std::function<Future<>()>> calls[] = {
        {"a login", [] { return Future<>($w()->people.getSelf()); }},
        {"a backup", [] { return Future<>($userData().uploadUserData()); }},
        {"a clear", [] { return Future<>($userData().trackClear()); }},
    };
    // A link that drops unseen leaves the client a kept connection that takes the call and is shut under it: the
    // call goes on a new one, which is cut, and then on another.
    const std::pair<const char*, void (CuttingRelay::*)(int)> drops[] = {
        {"seen", &CuttingRelay::dropAndCut},
        {"unseen", &CuttingRelay::dropUnseenAndCut},
    };
    for (const auto& [way, drop] : drops) {
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(fmt::format("{}, the drop {}", name, way));
            (relay.*drop)(1);
            // Counted after the drop, so that the difference is this call's alone: one connection
            // that is cut and at least one more that carries the answer.
            const int before = relay.connections();
            EXPECT_NO_THROW(phone.answer(call()));
            EXPECT_GE(relay.connections(), before + 2) << "it went on a new connection, which was cut";
        }
    }

    // Cut on every connection, it gives up as the network's failure, not the server's.
    relay.dropUnseenAndCut(5);
    try {
        phone.answer(Future<>($userData().uploadUserData()));
        ADD_FAILURE() << "a backup cut on every connection was answered";
    } catch (const JsonRpcError& error) {
        EXPECT_TRUE(error.isUnanswered());
        EXPECT_EQ(error.message(), "Network error");
    }
}

TEST_F(ClientTest, ALoginWhoseAnswersAreCutAfterItWasMadeIsOneAccountAndSpendsOneLogin) {
    for (const int cuts : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("{} answers cut", cuts));
        // A database for each round, so that the counts of rows below start from none.
        const FilePath database = files.path() / fmt::format("cut{}.db", cuts);
        server::Backend answering(database);
        const server::HttpServer server(answering, {});
        CuttingRelay relay(portOf(server.url()), /*cuts=*/0, CuttingRelay::Cut::ANSWERED);
        Install phone(files.path() / fmt::format("phone{}", cuts), relay.url());
        relay.cutNext(cuts);
        // A login that failed is made again by the next call that needs it.
        Future<Person> self = $w()->people.getSelf();
        // Whether the call failed is known only once it has settled, so the comma's order matters.
        // At most two more calls are made; the last of them is waited for by the answer below.
        for (int call = 0; call < 2 && (phone.settle(), self.isFailed()); ++call) self = $w()->people.getSelf();
        EXPECT_NO_THROW(phone.answer(self));
        // Shows that the cuts really happened: with one left over, the counts below would prove
        // less than they claim.
        EXPECT_EQ(relay.cuts(), cuts);
        server::Database stored(database);
        EXPECT_EQ(stored.value("SELECT count(*) FROM users"), 1);
        EXPECT_EQ(stored.value("SELECT count(*) FROM signUps"), 1) << "logins spent of the address's hour";
    }
}

TEST_F(ClientTest, WritesWhoseAnswersAreCutAfterTheyWereDoneAreKeptOnce) {
    CuttingRelay relay(portOf(http.url()), /*cuts=*/0, CuttingRelay::Cut::ANSWERED);
    Install& phone = install.emplace(files.path() / "phone", relay.url());
    // Logs in before any cut is set, so that the first cut meets the write and not the login.
    phone.answer($w()->people.getSelf());
    server::Database stored(files.path() / "server.db");
    const std::tuple<const char*, std::function<Future<>()>, const char*> writes[] = {
        {"a backup", [] { return Future<>($userData().uploadUserData()); },
         "SELECT count(*) FROM blocks WHERE shelf = 'backup'"},
        {"an app datum", [] { return Future<>($w()->appData.postData({1, 2, 3}, "save")); },
         "SELECT count(*) FROM blocks WHERE shelf = 'appData'"},
        {"a snapshot", [] { return Future<>(DebugService::current().uploadUserData()); },
         "SELECT count(*) FROM blocks WHERE shelf = 'snapshot'"},
        {"a log record",
         [] { return Future<>($w()->systemLog.log(0, "Velquin", SystemLogLevel::ERROR, {}, "cut", Json())); },
         "SELECT count(*) FROM log"},
    };
    for (const auto& [name, write, kept] : writes) {
        relay.cutNext(1);
        const int before = relay.cuts();
        EXPECT_NO_THROW(phone.answer(write())) << name;
        EXPECT_EQ(relay.cuts(), before + 1) << name;
        // Two would mean that the repeated call was stored again, none that it was lost.
        EXPECT_EQ(stored.value(kept), 1) << name;
    }

    // The code that the player is shown is the one that the server keeps, beside one backup more.
    relay.cutNext(1);
    const std::string code = phone.answer($userData().uploadUserData(true));
    // One backup from the table above and this one; a repeat stored twice would make three.
    EXPECT_EQ(stored.value("SELECT count(*) FROM blocks WHERE shelf = 'backup'"), 2);
    // The launch comes before its argument is evaluated, so the download is the new device's. It
    // also replaces the run that phone refers to, so nothing of the first device can be asked
    // after this.
    EXPECT_NO_THROW(launch("other").answer($userData().downloadUserData(code)));
}

TEST_F(ClientTest, HandsAGameOverAndWipesTheOldDevice) {
    launch("old");
    record().heroName = "たろう&花";
    install->answer($history().putAndSync(HistoryGetCrystal::create(7, "おまけ")));
    EXPECT_EQ(install->answer($userData().trackClear()), 1);
    const std::string code = install->answer($userData().uploadUserData(true));

    launch("new");
    record().heroName = "はなこ";
    // The code has to be escaped in the query. Were the ampersand sent as it is, the server would
    // see a second parameter, type=track, instead of one unknown code.
    EXPECT_EQ(install->errorCode($userData().downloadUserData(code + "&type=track")), 404);
    EXPECT_EQ(record().heroName, "はなこ");
    install->answer($userData().downloadUserData(code));
    EXPECT_EQ(record().heroName, "たろう&花");
    EXPECT_EQ(install->answer($history().getHistories()).size(), 1u);
    // Still 1: the new device now clears as the player who had already cleared on the old one.
    EXPECT_EQ(install->answer($userData().trackClear()), 1);
    EXPECT_TRUE(install->answer($userData().trackAccess()));
    // A code is spent by its first download.
    EXPECT_EQ(install->errorCode($userData().downloadUserData(code)), 404);

    launch("old");
    // Set again in this run, so that the check below shows the wipe and not merely a fresh record.
    record().heroName = "たろう&花";
    std::string toast;
    PlayerMessages::current().sigToast.add([&](const std::string& text, double) { toast = text; });
    EXPECT_FALSE(install->answer($userData().trackAccess()));
    EXPECT_EQ(toast, "別の端末に引き継ぎが行われたため、データが削除されました");
    EXPECT_NE(record().heroName, "たろう&花");
    EXPECT_FALSE($w()->isConnected());
    EXPECT_TRUE(Member::applyRestrict());
    // The wiped device clears as another player, which makes two.
    EXPECT_EQ(install->answer($userData().trackClear()), 2);
}

TEST_F(ClientTest, ADamagedDownloadChangesNothingOnEitherDevice) {
    launch("old");
    // Posted past the client's own upload, so that the server keeps a body that is no record and
    // gives a code for it.
    const RestCall upload{.verb = "post", .query = {{"code", true}}, .body = {0, 0, 0, 61, 1, 2}};
    const std::string code = install->answer(GameServer::userData(upload)).text();

    launch("new");
    const Bytes before = record().toByteArray();
    EXPECT_THROW(install->answer($userData().downloadUserData(code)), FormatError);
    EXPECT_EQ(record().toByteArray(), before);

    // The failed download did not take the game over: after a completed one, the old device is
    // answered false here.
    EXPECT_TRUE(launch("old").answer($userData().trackAccess()));
}

TEST_F(ClientTest, OneUserReachesNothingOfAnother) {
    launch("owner");
    record().heroName = "たろう";
    install->answer(DebugService::current().uploadUserData());
    install->answer($history().putAndSync(HistoryGetCrystal::create(7)));
    const auto snapshots = install->answer(DebugService::current().list());
    // Ends the test if it fails, as the first snapshot is used from here on.
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].userName, "たろう");
    const std::string key = install->answer($w()->appData.postData({1, 2, 3}, "a&b"));
    EXPECT_THAT(install->answer($w()->appData.getDataByName("a&b")), ElementsAre(1, 2, 3));
    // Changed after the snapshot, so that the old name can only come back from it.
    record().heroName = "じろう";
    install->answer(DebugService::current().downloadUserData(snapshots[0].keyString));
    EXPECT_EQ(record().heroName, "たろう");

    launch("stranger");
    EXPECT_THAT(install->answer(DebugService::current().list()), IsEmpty());
    EXPECT_THAT(install->answer($history().getHistories()), IsEmpty());
    // The stranger knows the real key and is still answered as if nothing were there.
    EXPECT_EQ(install->errorCode(DebugService::current().downloadUserData(snapshots[0].keyString)), 404);
    EXPECT_EQ(install->errorCode($w()->appData.getDataByKey(key)), 404);
    EXPECT_EQ(install->errorCode($w()->appData.getDataByName("a&b")), 404);
    EXPECT_EQ(install->errorCode($w()->appData.getLatestData()), 404);
}

TEST_F(ClientTest, PagesTheHistoryFromTheLatest) {
    launch("phone");
    // The futures are not kept; settling below lets all three finish before the pages are read.
    for (int crystals = 1; crystals <= 3; ++crystals) $history().putAndSync(HistoryGetCrystal::create(crystals));
    install->settle();

    std::vector<int> read;
    // hasNext speaks of the page just fetched and is still true for the one that holds the last
    // entry: 3 and 2 are read, then 1, and only the fetch after that ends the loop.
    for (auto page = install->answer($history().getHistories(2)); $history().hasNext();
         page = install->answer($history().nextHistories(2))) {
        for (const auto& entry : page) read.push_back(dynamic_cast<HistoryGetCrystal&>(*entry).crystal);
    }
    EXPECT_THAT(read, ElementsAre(3, 2, 1));
}

TEST_F(ClientTest, TrendsAreTheNamesOfTheMostPlayers) {
    // Players are counted, not entries: by entries both names would have two, but たま comes from
    // one player twice. マオウ is recorded as well and is not among the trends.
    for (const auto& [device, name] :
         {std::pair{"a", "ぽち"}, {"b", "ぽち"}, {"b", "たま"}, {"b", "たま"}, {"b", "マオウ"}})
        launch(device).answer(DiagnoseService::current().recordInputName(name));
    EXPECT_THAT(install->answer(DiagnoseService::current().getTrendNames()), ElementsAre("ぽち", "たま"));
}

TEST_F(ClientTest, RanksScoresAndRefusesForgedOnes) {
    const ScoreCategory category{.id = "time", .fixedPoint = 2};
    // Two decimal places are kept and the rest is cut, not rounded: 1.239 becomes 123.
    EXPECT_EQ(launch("a").answer($w()->putScore(category, 1.239)).score, 123);
    // Stored as 100, which ranks below 123, as the higher score is the better.
    EXPECT_EQ(launch("b").answer($w()->putScore(category, 1)).rank, 2);
    // The code is JSON-RPC's for invalid parameters. The refused 999 is not kept either: the
    // ranking below has two entries.
    EXPECT_EQ(install->errorCode($w()->score.putScore("time", 999, "forged")), -32602);
    EXPECT_EQ(install->answer($w()->score.listRanking("Velquin", "time", 0, 10)).size(), 2u);
    EXPECT_EQ(install->errorCode($w()->twitter.updateStatus("やあ")), ErrorCode::INVALID_TWITTER_AUTH);
}

}  // namespace
}  // namespace game
