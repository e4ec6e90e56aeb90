#include <gmock/gmock.h>

#include <sstream>

#include "drive/Driver.h"
#include "game/Main.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "platform/native/Desktop.h"
#include "support/ServerProcess.h"

namespace drive {
namespace {

/// Two installs of the whole game, which share nothing but the server program.
class HandOverTest : public testing::Test {
protected:
    void launch(const char* install) {
        if (_driver) _driver->finish();
        _driver.emplace(DriverOptions{.launchGame = game::launch,
                                      .launch = {.serverUrl = _server.url + "/"},
                                      .dataDirectory = _files.path() / install,
                                      .shotsDirectory = "build/shots/tests",
                                      .date = Clock().now()},
                        _output);
    }

    void play(const std::string& script) {
        std::istringstream lines(script);
        ASSERT_NO_THROW(_driver->runScript(lines, "hand-over")) << _driver->phone().describe();
    }

    static std::vector<std::string> roster() {
        std::vector<std::string> names;
        for (const auto& member : game::UserData::current().getAllMembersAsVector())
            names.push_back(member->displayName);
        return names;
    }

private:
    TemporaryDirectory _files;
    server::ServerProcess _server{_files.path() / "server.db"};
    std::ostringstream _output;
    std::optional<Driver> _driver;
};

TEST_F(HandOverTest, ACodeFromOneScreenBringsTheRosterToAnotherAndWipesTheFirst) {
    launch("old");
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
    const std::string code = Desktop::current().clipboardText();
    const std::vector<std::string> handedOver = roster();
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
    launch("new");
    play("until-scene TitleScene\nwait 3");
    EXPECT_EQ(roster(), handedOver);

    launch("old");
    play(
        "until 別の端末に引き継ぎが行われたため\nwait 1\nshot hand-over-wiped.png\nwait 3\nrestart\nuntil "
        "タップして次へ");
    EXPECT_THAT(roster(), testing::IsEmpty());
}

}  // namespace
}  // namespace drive
