/*
 * Runs the whole game with its built-in server and works the menu by short scripts of taps, waits
 * and expectations. Each script goes on from the screen where the last one stopped, because they
 * share one driver, and a restart inside a script starts the game again from what was saved.
 * Between scripts the tests look past the screen at the settings, the save file, the server's
 * database, the opened pages and the clipboard. Some replace the server or make the disk fail to
 * see what the player is told.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"
#include "game/Main.h"
#include "game/VelquinSetting.h"
#include "game/model/DebugConfig.h"
#include "game/model/event/Direction.h"
#include "game/model/progress/LuckyEffects.h"
#include "game/model/record/UserData.h"
#include "game/phone/UrlUtil.h"
#include "game/service/UserDataService.h"
#include "game/service/history/HistoryService.h"
#include "game/ui/SoundUtil.h"
#include "orvel/wobbix/Wobbix.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/native/Desktop.h"
#include "platform/net/HttpClient.h"
#include "server/Backend.h"
#include "server/Database.h"

namespace game {
namespace {

/// The whole game with the server that it carries inside, on the other tab.
class OtherMenuTest : public testing::Test {
protected:
    // Launches with the given options and goes on to the other tab, where the tests begin.
    explicit OtherMenuTest(LaunchOptions options = {})
        : _driver({.launchGame = launch, .launch = std::move(options), .shotsDirectory = "build/shots/tests"},
                  _output) {
        play("skip-opening\nuntil-scene TitleScene\nopen other");
    }

    void play(const std::string& script) {
        std::istringstream lines(script);
        // A script that fails throws, and the message then describes what the phone was showing.
        // The assertion leaves only this helper, so the test itself runs on.
        ASSERT_NO_THROW(_driver.runScript(lines, "other-menu")) << _driver.phone().describe();
    }

    /// How many saves the player has sent for support.
    static int supportUploads() {
        // Reads the server's file directly, so it can count even while the server is made to fail
        // its calls.
        server::Database stored(Files::dataDirectory() / "server" / "platform.db");
        return stored.value("SELECT count(*) FROM blocks WHERE shelf = 'backup' AND name = 'support'").get<int>();
    }

private:
    // Declared before the driver, which is handed it on construction, so that it is built first
    // and destroyed last.
    std::ostringstream _output;
    drive::Driver _driver;
};

TEST_F(OtherMenuTest, TheSettingsHoldAtOnceAndLastThoughNothingElseSaves) {
    const auto switches = [] {
        return std::tuple(SoundUtil::enableBgm(), SoundUtil::enableSe(), UserData::current().enableFog);
    };
    // All three must start switched on, or the taps below would turn them the other way.
    ASSERT_EQ(switches(), std::tuple(true, true, true));
    // Two of the three are switched. The sound effects are left alone to show that a tap changes
    // just its own setting.
    play(R"(tap 設定
        wait 1
        tap-beside BGM 232
        tap-beside 環境エフェクト 232
        wait 0.5)");
    EXPECT_EQ(switches(), std::tuple(false, true, false));
    // Nothing but the switches themselves could have saved before this restart.
    play("restart\nuntil-scene TitleScene");
    EXPECT_EQ(switches(), std::tuple(false, true, false));
}

TEST_F(OtherMenuTest, ASettingChangedAtTheTitleKeepsTheRoomWhereAStageWasLeft) {
    play("open stage 2\nuntil-map stage1_2.event\ntalk-through\nuntil-playable");
    const PlayerPosition left{.enable = true, .x = 13, .y = 3, .direction = Direction::DOWN};
    // Stores where the player stands. Changing a setting at the title saves again without the map
    // being open, and that save must not lose this place.
    $userData().savePlayerPosition(left);
    play(R"(restart
        until-scene TitleScene
        tap メニュー
        tap 設定
        wait 1
        tap-beside 効果音 232
        wait 0.5
        restart
        until-scene TitleScene
        tap 160 300 until レベル
        until-map stage1_2.event
        until-playable
        expect-tile 13 3)");
    EXPECT_FALSE(SoundUtil::enableSe());
}

TEST_F(OtherMenuTest, TheCrystalHistoryTurnsItsPagesFromTheLatest) {
    // Both ends are included, which makes one entry more than a page holds. With 20 to a page they
    // run from 101 to 121: the first page shows 121 down to 102, and 101 is left alone on the
    // second.
    for (int crystals = 101; crystals <= 101 + HistoryService::PAGE_SIZE; ++crystals) {
        $history().putAndSync(
            HistoryUseCrystal::create(HistoryUseCrystal::TYPE_OPEN_TREASURE, crystals, {{"name", "銀の宝箱"}}));
        // Spaces the entries out, so that their order in time is plain.
        play("wait 1");
    }
    // The spot at 290 turns to older entries and the one at 30 back to newer ones. Past the last
    // page a notice comes up instead of an empty page.
    play(R"(tap クリスタル履歴
        until -121クリスタル
        wait 1
        expect 1ページめ
        shot crystal-history.png
        tap 290 497
        until -101クリスタル
        expect 2ページめ
        expect-no -121クリスタル
        wait 1
        tap 290 497
        until これ以上、履歴はありません。
        tap OK
        wait 1
        tap 30 497
        until -121クリスタル
        expect 1ページめ)");
}

// Two turns of 30 overshoot one end of the list, and one of -60 then overshoots the other. The
// taps after them find the expected rows only if the list stopped exactly at its ends.
TEST_F(OtherMenuTest, TheWheelTakesTheListToItsEndsAndNoFurther) {
    // Taps by place, as a finger does: a list that went past an end would give them to what lies behind.
    play(R"(wheel 160 300 30
        wait 1
        wheel 160 300 30
        wait 1
        tap 160 383
        until-scene VelquinWebViewScene
        back
        until-scene EtcScene
        wait 1
        wheel 160 300 -60
        wait 1
        tap 160 154
        until "0 / 70")");
}

TEST_F(OtherMenuTest, ASettingThatCannotBeSavedIsToldAndTheSaveStaysWhole) {
    const LogCapture log;
    const FilePath file = Files::stored(UserDataService::SAVE_FILE);
    // The bytes from before the failure, to compare the file with afterwards.
    const Bytes saved = Files::read(file);
    // Reading still works and every other file operation fails, as if the storage were full.
    single<Disk>().fails = [](FileOperation operation, const FilePath&) { return operation != FileOperation::READ; };
    // The first failed save is told. The second switch fails to save as well but must not bring
    // the same notice up again.
    play(R"(tap 設定
        wait 1
        tap-beside 効果音 232
        until データ保存失敗
        expect 容量を確保してください
        tap OK
        wait 0.5
        tap-beside BGM 232
        wait 0.5
        expect-no データ保存失敗)");
    single<Disk>().fails = {};
    // The new data goes to userData.tmp first, as the log shows, so a failed write does not touch
    // the save itself.
    EXPECT_EQ(Files::read(file), saved);
    EXPECT_FALSE(SoundUtil::enableSe()) << "the game goes on with what it holds";
    EXPECT_TRUE(log.contains("userData.tmp"));

    // The music was switched off during the failure and is now switched on again, with the disk
    // working. This save also carries the sound effects' change, which could not be stored
    // earlier, so after the restart the pair is on and off.
    play("back\nwait 1\ntap 設定\nwait 1\ntap-beside BGM 232\nwait 0.5\nrestart\nuntil-scene TitleScene");
    EXPECT_EQ(std::pair(SoundUtil::enableBgm(), SoundUtil::enableSe()), std::pair(true, false));
}

TEST_F(OtherMenuTest, TheDeveloperRowMakesEveryLuckyBonusEndlessWithoutSaving) {
    const FilePath file = Files::stored(UserDataService::SAVE_FILE);
    const Bytes saved = Files::read(file);
    // Set before the tab is opened again. The script goes by way of the shop so that the tab is
    // built anew with the developer rows.
    DebugConfig::current().showDebugButton = true;
    play("open shop\nopen other\nwheel 160 300 30\nwait 1\nshot developer-rows.png\ntap ラッキー効果永久\nwait 0.5");

    const LuckyEffects& effects = UserData::current().luckyEffects;
    for (int effect = 0; effect < LuckyEffects::COUNT; ++effect) {
        EXPECT_EQ(effects.getExpire(effect), LuckyEffects::EXPIRE_INFINITY) << LuckyEffects::DISPLAY_TEXTS.at(effect);
    }
    // The bonuses are changed in memory alone: the file is the same byte for byte.
    EXPECT_EQ(Files::read(file), saved);
}

TEST_F(OtherMenuTest, AnInstallWithoutAWebSiteStillSendsTheSaveForAnInquiry) {
    play(R"(wheel 160 300 30
        wait 1
        tap 問い合わせ
        until このページはまだ用意されていません)");
    // The save is sent although there is no page to open afterwards.
    EXPECT_EQ(supportUploads(), 1);
    EXPECT_THAT(Desktop::current().openedUrls(), testing::IsEmpty());

    // From now on the server fails every call.
    HttpClient::current().serve(embeddedServerUrl(), [](const HttpRequest&) { return HttpResponse{.status = 500}; });
    // Answering no to the failure notice ends the inquiry there. Answering yes goes on to the page
    // without the save having been sent.
    play(R"(wait 3
        tap 問い合わせ
        until 問い合わせ用データの送信に失敗しました
        tap いいえ
        wait 2
        expect-no このページはまだ用意されていません
        tap 問い合わせ
        until 問い合わせ用データの送信に失敗しました
        tap はい
        until このページはまだ用意されていません)");
    // Still the one from before the server failed.
    EXPECT_EQ(supportUploads(), 1);
}

TEST_F(OtherMenuTest, AServerWithoutRoomIsToldOnceUntilACallGetsThroughAgain) {
    // The game's own server, but for a disk that is full while `isFull` holds.
    const auto isFull = std::make_shared<bool>(true);
    const auto backend = std::make_shared<server::Backend>(Files::dataDirectory() / "server" / "platform.db");
    // The handler captures by value, but both captures are shared pointers: it keeps the backend
    // alive and sees each later change of isFull.
    HttpClient::current().serve(embeddedServerUrl(), [=](HttpRequest request) {
        if (*isFull) {
            return HttpResponse{.status = 507,
                                .headers = {{"Content-Type", "application/json"}},
                                .body = toBytes(R"({"jsonrpc":"2.0","id":null,"error":{"code":507,)"
                                                R"("message":"Insufficient storage","data":"The disk is full"}})")};
        }
        // The backend is given the address without the server's own part in front. The request is
        // taken by value so that it can be cut here.
        request.url.erase(0, embeddedServerUrl().size());
        return backend->answer(request);
    });
    // The first try shows two notices, that the server could not save and that the upload failed.
    // The second shows just the upload's, because the full server has already been told.
    const std::string refusedTwice = R"(wheel 160 300 30
        wait 1
        tap 問い合わせ
        until サーバー保存失敗
        expect この端末のデータはそのまま残っています
        tap OK
        until 問い合わせ用データの送信に失敗しました
        tap いいえ
        wait 1
        tap 問い合わせ
        until 問い合わせ用データの送信に失敗しました
        expect-no サーバー保存失敗
        tap いいえ
        wait 1)";
    play(refusedTwice);

    *isFull = false;
    // One call that gets through is enough to make the next refusal count as new.
    play("tap 問い合わせ\nuntil このページはまだ用意されていません\nwait 2");
    EXPECT_EQ(supportUploads(), 1);
    *isFull = true;
    // The same script passes a second time only because its first try is told about the full
    // server again.
    play(refusedTwice);
}

TEST_F(OtherMenuTest, WithoutAWebSiteTheSharedTextEndsWithItself) {
    play("open developer\nwheel 160 240 7\ntap Share\nwait 1\ntap \"Image & URL Share\"\nuntil クリップボード");
    // No address and no trailing space follow the text. With a site, both are added.
    EXPECT_EQ(Desktop::current().clipboardText(), "テストー");
}

/// An install that has a web site and pages of its own.
class OtherMenuWithSiteTest : public OtherMenuTest {
protected:
    static constexpr std::string_view OFFICIAL_PAGE = "https://social.example/myorune";

    // Lists one official page and three house pages, so that the test can see both an entry that
    // is filled and one that is left empty.
    OtherMenuWithSiteTest()
        : OtherMenuTest(
              {.web = {.webHost = "example.com",
                       .feedbackPage = "https://example.com/voice",
                       .appStorePage = "https://apps.example/velquin",
                       .playStorePage = "https://play.example/velquin",
                       .officialPages = {std::string(OFFICIAL_PAGE)},
                       .houseAdPages = {"https://ads.example/1", "https://ads.example/2", "https://ads.example/3"}}}) {}
};

TEST_F(OtherMenuWithSiteTest, TheSiteAndPagesOfTheInstallAreWhereTheGameLeads) {
    const VelquinSetting& setting = VelquinSetting::current();
    // Both store pages are set, and the one for the Play store is the one used here.
    EXPECT_EQ(std::tuple(Wobbix::appSetting().webHost, setting.feedbackUrl, UrlUtil::getStoreUrl()),
              std::tuple("example.com", "https://example.com/voice", "https://play.example/velquin"));
    EXPECT_EQ(setting.officialPages.twitterMyorune, OFFICIAL_PAGE);
    EXPECT_EQ(setting.officialPages.facebookPekeron, "") << "a page that the install leaves out is none";
    EXPECT_EQ(setting.houseAdUrls[2], "https://ads.example/3");

    // Three taps lead out of the game in a fixed order: the inquiry, the official account and the
    // banner. The list of opened pages is checked in that order below.
    play(R"(wheel 160 300 30
        wait 1
        tap 問い合わせ
        until-page www.example.com/
        tap 公式アカウント
        until 開発室アカウント
        wait 1
        tap 開発室アカウント
        wait 1
        tap 160 543
        wait 1)");
    // With a site too, the save is sent for the inquiry.
    EXPECT_EQ(supportUploads(), 1);
    const std::vector<std::string>& opened = Desktop::current().openedUrls();
    // Must hold before the entries are read by index.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_THAT(opened[0], testing::HasSubstr("inquiry"));
    EXPECT_EQ(opened[1], OFFICIAL_PAGE);
    EXPECT_EQ(opened[2], "https://www.example.com/#/gamelist") << "the house banner at the foot of the screen";

    // The same steps as in the test without a site. Here the site's address follows the text after
    // a space.
    play(
        "back\nwait 1\nopen developer\nwheel 160 240 7\ntap Share\nwait 1\ntap \"Image & URL Share\"\nuntil "
        "クリップボード");
    EXPECT_EQ(Desktop::current().clipboardText(), "テストー https://www.example.com/");
}

}  // namespace
}  // namespace game
