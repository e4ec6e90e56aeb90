// A hand-over between devices whose runs end at the worst moments, on their own save files.

#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/history/HistoryService.h"
#include "platform/io/Files.h"
#include "server/Install.h"

namespace game {
namespace {

// The top-level name is reserved never to resolve, so a request that got past `respond` would
// reach no server. `respond` cuts off this whole prefix, slash included, as the backend takes its
// paths without one in front.
constexpr std::string_view URL = "https://server.invalid/";

class HandOverTest : public testing::Test {
protected:
    /// Ends the run before, as only one can be under way; the next start of the game reads the files as the boot does.
    Install& launch(const std::string& device) {
        install.reset();
        install.emplace(files.path() / device, std::string(URL), [this] {
            HttpClient::current().serve(std::string(URL), std::bind_front(&HandOverTest::respond, this));
        });
        // The record is loaded before `finishHandOver`, which goes by what the device has stored.
        // `settle` comes last, so that the requests are through when a test reads `deletes`.
        $userData().load();
        $userData().finishHandOver();
        install->settle();
        return *install;
    }

    HttpResponse respond(HttpRequest request) {
        // Counted before it may be lost, so `deletes` is the number tried, not the number that the
        // backend got.
        if (request.method == "DELETE") {
            ++deletes;
            // The run ends before the request leaves the device.
            if (isDeleteLost) return {.status = 503};
        }
        request.url.erase(0, URL.size());
        return backend.answer(request);
    }

    static UserData& record() { return UserData::current(); }

    /// The giver's game, whose hero is たろう, with a code to hand it over; the giver's run is left open.
    std::string issueCodeOnGiver() {
        launch("giver");
        record().heroName = "たろう";
        return install->answer($userData().uploadUserData(true));
    }

    // The folder outlives the backend and the runs, which keep their files in it, and the one
    // backend outlives the runs, so that all devices meet the same server.
    TemporaryDirectory files;
    server::Backend backend{files.path() / "server.db"};
    std::optional<Install> install;
    bool isDeleteLost = false;
    int deletes = 0;
};

TEST_F(HandOverTest, TheReceiverFinishesAtItsNextStartAndTheCodeServesNoThirdDevice) {
    const std::string code = issueCodeOnGiver();

    launch("receiver");
    isDeleteLost = true;
    install->answer($userData().downloadUserData(code));
    EXPECT_EQ(record().heroName, "たろう");
    EXPECT_TRUE(launch("giver").answer($userData().trackAccess()));

    isDeleteLost = false;
    launch("receiver");
    EXPECT_EQ(record().heroName, "たろう");
    // One was lost in the first run and one sent again by this start. The start after it finds
    // nothing owed, and the number stays 2.
    EXPECT_EQ(deletes, 2);
    launch("receiver");
    EXPECT_EQ(deletes, 2);

    launch("third");
    EXPECT_EQ(install->errorCode($userData().downloadUserData(code)), 404);
    EXPECT_NE(record().heroName, "たろう");
    EXPECT_FALSE(launch("giver").answer($userData().trackAccess()));
}

TEST_F(HandOverTest, AGameThatCameByAHandOverGoesOnOnlyOnceThatHandOverIsFinished) {
    const std::string code = issueCodeOnGiver();

    launch("receiver");
    isDeleteLost = true;
    install->answer($userData().downloadUserData(code));
    // The receiver still owes the DELETE of the first hand-over, and gets no code while that is
    // lost. With `isDeleteLost` off, the same call goes through.
    EXPECT_NE(install->errorCode($userData().uploadUserData(true)), 0) << "no code while the giver is not told";
    isDeleteLost = false;
    const std::string next = install->answer($userData().uploadUserData(true));

    launch("third");
    install->answer($userData().downloadUserData(next));
    EXPECT_EQ(record().heroName, "たろう");
    // The receiver learns that its game has gone in a run whose own DELETE would be lost again.
    isDeleteLost = true;
    EXPECT_FALSE(launch("receiver").answer($userData().trackAccess()));
    isDeleteLost = false;
    launch("receiver");
    EXPECT_FALSE(launch("giver").answer($userData().trackAccess())) << "the first giver is wiped too";
}

TEST_F(HandOverTest, ASaveThatDoesNotGetThroughIsMadeAgainBeforeTheGiverIsWiped) {
    const std::string code = issueCodeOnGiver();

    launch("receiver");
    // Fails the writes of the save and of the files beside it whose names begin alike, such as
    // userData.bak; other files are still written.
    single<Disk>().fails = [](FileOperation operation, const FilePath& file) {
        return operation == FileOperation::WRITE && file.filename().string().starts_with("userData");
    };
    install->answer($userData().downloadUserData(code));
    // The DELETE waits until the save is on the disk: sent now, it would have the giver wiped
    // while no device had the game stored.
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(launch("giver").answer($userData().trackAccess()));

    launch("receiver");
    EXPECT_EQ(record().heroName, "たろう");
    EXPECT_EQ(deletes, 1);
    // The code is spent by now, so in this second start the hero can only come from the receiver's
    // own save.
    launch("receiver");
    EXPECT_EQ(record().heroName, "たろう");
    EXPECT_FALSE(launch("giver").answer($userData().trackAccess()));
}

TEST_F(HandOverTest, TheGiverKeepsNothingOfTheGameItGaveWhateverBecomesOfItsFiles) {
    const std::string MARK = "たろう";
    const FilePath storage = files.path() / "giver" / "storage";
    // Searches the raw bytes, so it also finds the name in files that the game itself would not
    // load, such as a damaged copy.
    const auto holdsTheGame = [&] {
        std::vector<std::string> holders;
        for (const FilePath& file : Files::list(storage)) {
            if (!std::filesystem::is_directory(file) && asText(Files::read(file)).find(MARK) != std::string::npos)
                holders.push_back(file.filename().string());
        }
        return holders;
    };
    launch("giver");
    record().heroName = MARK;
    $userData().save();
    // The second save leaves the first as userData.bak, so both generations hold the name. The
    // names and the queue are stored twice below for the same reason.
    $userData().save();
    DiagnoseService::current().add(1, MARK);
    DiagnoseService::current().add(1, "ぽち");
    $history().historyQueue().push_back({{"name", MARK}});
    $history().storeHistoryQueue();
    $history().storeHistoryQueue();
    // What a damaged save and a cut-short one leave behind.
    Files::copy(storage / "userData", storage / "userData.unreadable1");
    Files::copy(storage / "userData", storage / "userData.tmp");
    // Proves that the search finds the name in these files; without it, the empty result after the
    // wipe would show nothing.
    ASSERT_THAT(holdsTheGame(), testing::IsSupersetOf({"userData", "userData.bak", "names.bin", "names.bin.bak",
                                                       "historyQueue", "historyQueue.bak", "userData.unreadable1"}));
    const std::string code = install->answer($userData().uploadUserData(true));
    launch("receiver").answer($userData().downloadUserData(code));
    ASSERT_FALSE(launch("giver").answer($userData().trackAccess()));
    EXPECT_THAT(holdsTheGame(), testing::IsEmpty());

    // Each file deleted, or zero-filled, brings back no generation of it.
    const TemporaryDirectory wiped;
    install.reset();
    std::filesystem::copy(storage, wiped.path(), std::filesystem::copy_options::recursive);
    for (const FilePath& file : Files::list(wiped.path())) {
        if (std::filesystem::is_directory(file)) continue;
        for (const bool isDeleted : {true, false}) {
            // Each round starts again from the wiped copy, so that one file alone is damaged at a
            // time and the others could still bring the game back.
            std::filesystem::remove_all(storage);
            std::filesystem::copy(wiped.path(), storage, std::filesystem::copy_options::recursive);
            const FilePath damaged = storage / file.filename();
            isDeleted ? Files::remove(damaged) : Files::write(damaged, Bytes(Files::size(damaged)));
            launch("giver");
            SCOPED_TRACE(damaged.filename().string() + (isDeleted ? " deleted" : " zero-filled"));
            EXPECT_NE(record().heroName, MARK);
            EXPECT_FALSE(DiagnoseService::current().check(MARK));
            EXPECT_EQ($history().historyQueue(), Json::array());
        }
    }
}

TEST_F(HandOverTest, ADeveloperDownloadThatKeepsTheCodeLeavesNothingToFinish) {
    launch("giver");
    const std::string code = install->answer($userData().uploadUserData(true));
    launch("receiver");
    install->answer($userData().downloadUserData(code, /*deleteOnServer=*/false));
    launch("receiver");
    // A download that leaves the code on the server owes no DELETE, so the next start sends none
    // and the giver keeps its game.
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(launch("giver").answer($userData().trackAccess()));
}

}  // namespace
}  // namespace game
