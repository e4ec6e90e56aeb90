#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"
#include "game/Main.h"
#include "game/model/DebugConfig.h"
#include "game/model/event/Direction.h"
#include "game/model/progress/LuckyEffects.h"
#include "game/model/record/UserData.h"
#include "game/service/UserDataService.h"
#include "game/service/history/HistoryService.h"
#include "game/ui/SoundUtil.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace game {
namespace {

/// The whole game with the server that it carries inside, on the other tab.
class OtherMenuTest : public testing::Test {
protected:
    OtherMenuTest() { play("skip-opening\nuntil-scene TitleScene\nopen other"); }

    void play(const std::string& script) {
        std::istringstream lines(script);
        ASSERT_NO_THROW(_driver.runScript(lines, "other-menu")) << _driver.phone().describe();
    }

private:
    std::ostringstream _output;
    drive::Driver _driver{{.launchGame = launch, .shotsDirectory = "build/shots/tests"}, _output};
};

TEST_F(OtherMenuTest, TheSettingsHoldAtOnceAndLastThoughNothingElseSaves) {
    const auto switches = [] {
        return std::tuple(SoundUtil::enableBgm(), SoundUtil::enableSe(), UserData::current().enableFog);
    };
    ASSERT_EQ(switches(), std::tuple(true, true, true));
    play(R"(tap 設定
        wait 1
        tap-beside BGM 232
        tap-beside 環境エフェクト 232
        wait 0.5)");
    EXPECT_EQ(switches(), std::tuple(false, true, false));
    play("restart\nuntil-scene TitleScene");
    EXPECT_EQ(switches(), std::tuple(false, true, false));
}

TEST_F(OtherMenuTest, ASettingChangedAtTheTitleKeepsTheRoomWhereAStageWasLeft) {
    play("open stage 2\nuntil-map stage1_2.event\ntalk-through\nuntil-playable");
    const PlayerPosition left{.enable = true, .x = 13, .y = 3, .direction = Direction::DOWN};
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
    for (int crystals = 101; crystals <= 101 + HistoryService::PAGE_SIZE; ++crystals) {
        $history().putAndSync(
            HistoryUseCrystal::create(HistoryUseCrystal::TYPE_OPEN_TREASURE, crystals, {{"name", "銀の宝箱"}}));
        play("wait 1");
    }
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
    const Bytes saved = Files::read(file);
    single<Disk>().fails = [](FileOperation operation, const FilePath&) { return operation != FileOperation::READ; };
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
    EXPECT_EQ(Files::read(file), saved);
    EXPECT_FALSE(SoundUtil::enableSe()) << "the game goes on with what it holds";
    EXPECT_TRUE(log.contains("userData.tmp"));

    play("back\nwait 1\ntap 設定\nwait 1\ntap-beside BGM 232\nwait 0.5\nrestart\nuntil-scene TitleScene");
    EXPECT_EQ(std::pair(SoundUtil::enableBgm(), SoundUtil::enableSe()), std::pair(true, false));
}

TEST_F(OtherMenuTest, TheDeveloperRowMakesEveryLuckyBonusEndlessWithoutSaving) {
    const FilePath file = Files::stored(UserDataService::SAVE_FILE);
    const Bytes saved = Files::read(file);
    DebugConfig::current().showDebugButton = true;
    play("open shop\nopen other\nwheel 160 300 30\nwait 1\nshot developer-rows.png\ntap ラッキー効果永久\nwait 0.5");

    const LuckyEffects& effects = UserData::current().luckyEffects;
    for (int effect = 0; effect < LuckyEffects::COUNT; ++effect) {
        EXPECT_EQ(effects.getExpire(effect), LuckyEffects::EXPIRE_INFINITY) << LuckyEffects::DISPLAY_TEXTS.at(effect);
    }
    EXPECT_EQ(Files::read(file), saved);
}

}  // namespace
}  // namespace game
