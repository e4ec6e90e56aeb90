/*
 * Plays the transfer of a saved game between two installs, each with its own data folder, against
 * one server process. One driver runs at a time: launch ends the running one and play feeds
 * scripts to the new one, so roster speaks of the install launched last. A code goes from
 * issueCode, by way of the clipboard, into the script that types it on the other install. One test
 * follows the transfer until the sender is wiped; the other loses the server's answers in a relay,
 * then takes the same code again.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/Driver.h"
#include "game/Main.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "orvel/wobbix/Wobbix.h"
#include "platform/native/Desktop.h"
#include "server/Database.h"
#include "support/CuttingRelay.h"
#include "support/ServerProcess.h"

namespace drive {
namespace {

/// Two installs of the whole game, which share nothing but the server program.
class HandOverTest : public testing::Test {
protected:
    /// Through `server`, a server's address, or else to the server itself.
    void launch(const char* install, std::string server = {}) {
        // The old run has to end before the next one starts, since roster reads the record through
        // a global and a relaunch may use the same folder.
        if (_driver) _driver->finish();
        if (server.empty()) server = _server.url;
        _driver.emplace(DriverOptions{.launchGame = game::launch,
                                      .launch = {.serverUrl = server + "/"},
                                      .dataDirectory = _files.path() / install,
                                      .shotsDirectory = "build/shots/tests",
                                      .date = Clock().now()},
                        _output);
    }

    void play(const std::string& script) {
        std::istringstream lines(script);
        // A script that throws fails the test and shows what the phone was at. The ASSERT returns
        // from this helper only, so the caller's next line still runs.
        ASSERT_NO_THROW(_driver->runScript(lines, "hand-over")) << _driver->phone().describe();
    }

    /// Issues a code on the device `install` and copies it.
    std::string issueCode(const char* install) {
        launch(install);
        play(R"(skip-opening
            member ひっこし 0
            save
            tap メニュー
            tap 引き継ぎコードを発行する
            tap 発行する
            until あなたの引き継ぎコード
            tap コピーする
            until 引き継ぎコードをコピーしました
            shot hand-over-code.png)");
        return Desktop::current().clipboardText();
    }

    // Asks the server's own database, so a test learns what the server did even when the game got
    // no answer.
    int redeemedCodes() const {
        return server::Database(_files.path() / "server.db")
            .value("SELECT count(*) FROM handOvers WHERE receiver IS NOT NULL")
            .get<int>();
    }
    // The last colon is the one before the port, as the scheme has a colon too: a URL ending in
    // ":8080" gives 8080.
    int serverPort() const { return std::stoi(_server.url.substr(_server.url.rfind(':') + 1)); }

    static std::vector<std::string> roster() {
        std::vector<std::string> names;
        for (const auto& member : game::UserData::current().getAllMembersAsVector())
            names.push_back(member->displayName);
        return names;
    }

private:
    // The order matters: members are destroyed from the last to the first, so the driver goes
    // before the server, and the folder that both write to goes last.
    TemporaryDirectory _files;
    server::ServerProcess _server{_files.path() / "server.db"};
    std::ostringstream _output;
    std::optional<Driver> _driver;
};

TEST_F(HandOverTest, ACodeFromOneScreenBringsTheRosterToAnotherAndWipesTheFirst) {
    const std::string code = issueCode("old");
    const std::vector<std::string> handedOver = roster();
    // The added member marks this roster; without it, two untouched starting rosters might pass
    // for a transfer.
    ASSERT_THAT(handedOver, testing::Contains("ひっこし"));

    launch("old");
    play("until-scene TitleScene\nwait 3");
    EXPECT_EQ(roster(), handedOver) << "an unused code takes nothing away";

    launch("new");
    play(fmt::format(R"(skip-opening
        tap メニュー
        tap データ引き継ぎ
        until 入力してください
        wait 1
        type {}
        tap OK
        until 引き継ぎが完了しました
        wait 1
        shot hand-over-done.png)",
                     code));
    // Launched again so that the roster has to outlast the run that fetched it.
    launch("new");
    play("until-scene TitleScene\nwait 3");
    EXPECT_EQ(roster(), handedOver);

    launch("old");
    play(
        "until 別の端末に引き継ぎが行われたため\nwait 1\nshot hand-over-wiped.png\nwait 3\nrestart\nuntil "
        "タップして次へ");
    EXPECT_THAT(roster(), testing::IsEmpty());
}

TEST_F(HandOverTest, ATakeThatGetsNoAnswerSaysSoAndTheCodeStillServesThatDevice) {
    const std::string code = issueCode("old");
    const std::vector<std::string> handedOver = roster();
    CuttingRelay relay(serverPort(), /*cuts=*/0, CuttingRelay::Cut::ANSWERED);
    launch("new", relay.url(""));
    const std::string typeCode = fmt::format(R"(tap メニュー
        tap データ引き継ぎ
        until 入力してください
        wait 1
        type {})",
                                             code);
    play("skip-opening");
    // Gives the login up to ten seconds of waiting and stops at the first sign of a connection.
    // The relay cuts nothing yet, so the login's answers get through.
    for (int second = 0; second < 10 && !orvel::$w()->connected(); ++second) play("wait 1");
    ASSERT_TRUE(orvel::$w()->connected()) << "the new device logs in before it takes the code";
    play(typeCode);

    // Every answer is lost on its way back, once the server has acted.
    relay.cutNext(1000);
    play(R"(tap OK
        until 通信に失敗しました
        expect-no 無効なコード
        wait 1
        shot hand-over-no-answer.png
        tap OK
        wait 1)");
    EXPECT_GE(relay.cuts(), 2);
    EXPECT_EQ(redeemedCodes(), 1) << "the server has acted on the take";
    EXPECT_NE(roster(), handedOver);

    relay.cutNext(0);
    // The code is already marked as redeemed here, so this passes only if the server honours it
    // again for the device that took it.
    play(typeCode + "\ntap OK\nuntil 引き継ぎが完了しました");
    EXPECT_EQ(roster(), handedOver);
}

}  // namespace
}  // namespace drive
