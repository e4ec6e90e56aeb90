#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"
#include "game/Main.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "orvel/core/Orvel.h"
#include "orvel/display/ad/AdManagerWithBalances.h"
#include "platform/io/Files.h"
#include "support/screens/DamagedInstall.h"

namespace game {
namespace {

/// A file of the home room, damaged in a way that the install's list agrees with.
struct HomeDamage {
    const char* name;
    const char* file;
    /// None deletes it.
    std::function<std::optional<Bytes>(Bytes)> damage;
    /// The file that the player is told of: a picture of another size fails the atlas that cuts it.
    const char* told;

    friend void PrintTo(const HomeDamage& damage, std::ostream* out) { *out << damage.name; }
};

std::optional<Bytes> emptied(const Bytes&) {
    return Bytes();
}

std::optional<Bytes> halved(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

const HomeDamage HOME_DAMAGES[] = {
    {"picture_deleted", "img/ruzavu_room.png", [](const Bytes&) { return std::optional<Bytes>(); },
     "img/ruzavu_room.png"},
    {"picture_emptied", "img/ruzavu_room.png", emptied, "img/ruzavu_room.png"},
    {"picture_halved", "img/ruzavu_room.png", halved, "img/ruzavu_room.png"},
    {"another_picture", "img/ruzavu_room.png",
     [](const Bytes&) { return std::optional(Files::read(Files::installed("img/title.png"))); }, "img/ruzavu_room.xml"},
    {"atlas_emptied", "img/ruzavu_room.xml", emptied, "img/ruzavu_room.xml"},
    {"atlas_halved", "img/ruzavu_room.xml", halved, "img/ruzavu_room.xml"},
    {"bundle_emptied", "effect/ruzavu.zip", emptied, "effect/ruzavu.zip"},
};

/// The whole game on a damaged install, played through the screen as the player plays it.
class DamagedGameTest : public testing::Test {
protected:
    /// The file as `damage` leaves it, from the next launch on; the boot checks it against its list, which agrees.
    void damageFromNextLaunch(std::string file, std::function<std::optional<Bytes>(Bytes)> damage) {
        _damagedFile = std::move(file);
        _damage = std::move(damage);
    }

    void start() {
        const auto launchDamaged = [this] {
            _install.reset();
            if (_damage)
                _install.emplace(_damagedFile, _damage(Files::read(Files::installed(_damagedFile))),
                                 /*isRelisted=*/true);
            launch();
        };
        // What could not be loaded is told of on the screen, which the test looks at.
        _driver.emplace(
            drive::DriverOptions{
                .launchGame = launchDamaged, .shotsDirectory = "build/shots/tests", .goesOnAfterFaults = true},
            _output);
    }

    void play(const std::string& script) {
        std::istringstream lines(script);
        ASSERT_NO_THROW(_driver->runScript(lines, "failed-load")) << _driver->phone().describe();
    }

    /// The title with its menu, which the back key closes again.
    void expectTheTitleAnswers() {
        play("until-scene TitleScene\ntap メニュー\nuntil データ引き継ぎ\nback\nwait 1\nexpect-no データ引き継ぎ");
    }

private:
    std::string _damagedFile;
    std::function<std::optional<Bytes>(Bytes)> _damage;
    std::optional<DamagedInstall> _install;
    std::ostringstream _output;
    std::optional<drive::Driver> _driver;
};

class FailedLoadTest : public DamagedGameTest, public testing::WithParamInterface<HomeDamage> {
protected:
    void launchDamaged() {
        damageFromNextLaunch(GetParam().file, GetParam().damage);
        start();
    }

    /// The player is told of the file, and after OK a screen answers that is no black one.
    void expectToldAndBackOnTheTitle(const std::string& shot) {
        play(fmt::format("until {}\ntap OK\nwait 2\nshot {}.png", GetParam().told, shot));
        expectTheTitleAnswers();
    }
};

TEST_P(FailedLoadTest, TheTitlesTapThatCannotReachTheHomeRoomLeavesTheTitleAnswering) {
    launchDamaged();
    play("skip-opening\nuntil-scene TitleScene\nwait 1\ntap 160 300");
    expectToldAndBackOnTheTitle(std::string("failed-home-from-title-") + GetParam().name);
    // A second tap fails as the first did, and the title answers again.
    play("tap 160 300\nwait 3\ntap OK while shown");
    expectTheTitleAnswers();
}

TEST_P(FailedLoadTest, EachTapOfTheTitleThatCannotReachTheHomeRoomTellsTheFileAgain) {
    launchDamaged();
    play("skip-opening\nuntil-scene TitleScene\nwait 1\ntap 160 300");
    play(fmt::format("until {}\ntap OK\nwait 2", GetParam().told));
    for (int tap = 0; tap < 2; ++tap) {
        play("tap 160 300");
        play(fmt::format("until ゲームのファイルを読み込めませんでした\nexpect {}", GetParam().told));
        if (tap == 0) play(fmt::format("wait 1\nshot failed-home-again-{}.png", GetParam().name));
        play("tap OK\nwait 2");
        expectTheTitleAnswers();
    }
}

TEST_P(FailedLoadTest, TheCompanionsSceneThatCannotReachTheHomeRoomGivesWayToTheTitle) {
    launchDamaged();
    play("preset completeHeroDead\nsave\nrestart");
    expectToldAndBackOnTheTitle(std::string("failed-home-from-heaven-") + GetParam().name);
}

TEST_P(FailedLoadTest, AStageLeftForARoomThatCannotBeLoadedGivesWayToTheTitle) {
    launchDamaged();
    play("skip-opening\nuntil-scene TitleScene\nopen stage 2\nuntil-map stage1_2.event\ntalk-through\nuntil-playable");
    // As a script that sends the party home does. The stage has ended on the way, and has nothing to answer with.
    TransitionSceneUtil::transitHomeWhenEndStage(0.5, {}, MainScene::HOME_ROOM);
    expectToldAndBackOnTheTitle(std::string("failed-home-from-stage-") + GetParam().name);
}

TEST_P(FailedLoadTest, TheBlackBetweenTwoVisitsToTheRoomGivesWayToTheTitle) {
    launchDamaged();
    play("skip-opening\nuntil-scene TitleScene");
    // As a new creature's result does when the player asks for another.
    $o()->container()->replaceScene(Scenes::readyRetry());
    expectToldAndBackOnTheTitle(std::string("failed-home-from-retry-") + GetParam().name);
}

TEST_P(FailedLoadTest, ATabThatCannotReachTheHomeRoomLeavesTheWorldMapAnswering) {
    launchDamaged();
    play("skip-opening\nuntil-scene TitleScene\nopen world\nwait 2\ntap 天界");
    play(fmt::format("until {}\ntap OK\nwait 2\nshot failed-home-from-tab-{}.png", GetParam().told, GetParam().name));
    // A second tap is answered as the first was.
    play(fmt::format("until-scene StageSelectScene\ntap 天界\nuntil {}\ntap OK\nwait 2", GetParam().told));
    play(R"(until-scene StageSelectScene
        tap その他
        until-scene EtcScene
        tap ステージクリア状況
        wait 1
        back
        until-scene EtcScene)");
}

INSTANTIATE_TEST_SUITE_P(HomeRoom, FailedLoadTest, testing::ValuesIn(HOME_DAMAGES),
                         [](const testing::TestParamInfo<HomeDamage>& info) { return std::string(info.param.name); });

TEST_F(DamagedGameTest, AStageThatCannotBeResumedFromTheTitleLeadsToTheWorldMapWithItsBanner) {
    start();
    play("skip-opening\nuntil-scene TitleScene\nopen stage 2\nuntil-map stage1_2.event\ntalk-through\nuntil-playable");
    damageFromNextLaunch("_tmx/stage1_2.tmx", emptied);
    play(R"(restart
        until-scene TitleScene
        wait 1
        tap 160 300
        until _tmx/stage1_2.tmx
        tap OK
        until-scene StageSelectScene
        wait 1
        shot failed-resume-from-title.png)");
    // The title gave the banner's strip back to the screens after it.
    EXPECT_TRUE(AdManagerWithBalances::isShowBanner());
}

}  // namespace
}  // namespace game
