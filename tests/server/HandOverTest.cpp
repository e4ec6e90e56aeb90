// A hand-over between devices whose runs end at the worst moments, on their own save files.

#include "platform/io/Files.h"
#include "server/Install.h"

namespace game {
namespace {

constexpr std::string_view URL = "https://server.invalid/";

class HandOverTest : public testing::Test {
protected:
    /// Ends the run before, as only one can be under way; the next start of the game reads the files as the boot does.
    Install& launch(const std::string& device) {
        install.reset();
        install.emplace(files.path() / device, std::string(URL), [this] {
            HttpClient::current().serve(std::string(URL), std::bind_front(&HandOverTest::respond, this));
        });
        $userData().load();
        $userData().finishHandOver();
        install->settle();
        return *install;
    }

    HttpResponse respond(HttpRequest request) {
        if (request.method == "DELETE") {
            ++deletes;
            // The run ends before the request leaves the device.
            if (isDeleteLost) return {.status = 503};
        }
        request.url.erase(0, URL.size());
        return backend.answer(request);
    }

    static UserData& record() { return UserData::current(); }

    TemporaryDirectory files;
    server::Backend backend{files.path() / "server.db"};
    std::optional<Install> install;
    bool isDeleteLost = false;
    int deletes = 0;
};

TEST_F(HandOverTest, TheReceiverFinishesAtItsNextStartAndTheCodeServesNoThirdDevice) {
    launch("giver");
    record().heroName = "たろう";
    const std::string code = install->answer($userData().uploadUserData(true));

    launch("receiver");
    isDeleteLost = true;
    install->answer($userData().downloadUserData(code));
    EXPECT_EQ(record().heroName, "たろう");
    EXPECT_TRUE(launch("giver").answer($userData().trackAccess()));

    isDeleteLost = false;
    launch("receiver");
    EXPECT_EQ(record().heroName, "たろう");
    EXPECT_EQ(deletes, 2);
    launch("receiver");
    EXPECT_EQ(deletes, 2);

    launch("third");
    EXPECT_EQ(install->errorCode($userData().downloadUserData(code)), 404);
    EXPECT_NE(record().heroName, "たろう");
    EXPECT_FALSE(launch("giver").answer($userData().trackAccess()));
}

TEST_F(HandOverTest, ASaveThatDoesNotGetThroughIsMadeAgainBeforeTheGiverIsWiped) {
    launch("giver");
    record().heroName = "たろう";
    const std::string code = install->answer($userData().uploadUserData(true));

    launch("receiver");
    single<Disk>().fails = [](FileOperation operation, const FilePath& file) {
        return operation == FileOperation::WRITE && file.filename().string().starts_with("userData");
    };
    install->answer($userData().downloadUserData(code));
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(launch("giver").answer($userData().trackAccess()));

    launch("receiver");
    EXPECT_EQ(record().heroName, "たろう");
    EXPECT_EQ(deletes, 1);
    launch("receiver");
    EXPECT_EQ(record().heroName, "たろう");
    EXPECT_FALSE(launch("giver").answer($userData().trackAccess()));
}

TEST_F(HandOverTest, ADeveloperDownloadThatKeepsTheCodeLeavesNothingToFinish) {
    launch("giver");
    const std::string code = install->answer($userData().uploadUserData(true));
    launch("receiver");
    install->answer($userData().downloadUserData(code, /*deleteOnServer=*/false));
    launch("receiver");
    EXPECT_EQ(deletes, 0);
    EXPECT_TRUE(launch("giver").answer($userData().trackAccess()));
}

}  // namespace
}  // namespace game
