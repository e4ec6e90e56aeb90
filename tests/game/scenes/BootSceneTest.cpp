#include "game/Main.h"
#include "game/model/save/FileIOUtil.h"
#include "game/scenes/boot/DeveloperLaunch.h"
#include "game/service/UserDataService.h"
#include "orvel/core/Orvel.h"
#include "orvel/core/scene/SceneContainer.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "support/screens/GameScreenTest.h"

namespace game {

class BootSceneTest : public ScreenTest {
protected:
    LogCapture log;
};

TEST_F(BootSceneTest, NamesAMissingMasterFileAndLetsThePlayerLeave) {
    single<Disk>().fails = [](auto, const FilePath& path) { return path.filename() == "master.json"; };
    launch();
    phone().wait(1);
    shot("boot-missing-master");
    EXPECT_TRUE(phone().shows("master.json"));
    EXPECT_TRUE(log.contains("master.json"));
    phone().tap("終了");
    EXPECT_TRUE(NativeApplication::current().hasExited());
}

TEST_F(BootSceneTest, TellsOfAnUnreadableSave) {
    Files::write(Files::stored(UserDataService::SAVE_FILE), Bytes(200, 0xFF));
    launch();
    phone().wait(1);
    shot("boot-unreadable-save");
    EXPECT_TRUE(phone().shows("セーブデータを読み込めませんでした"));
    EXPECT_TRUE(phone().shows("userData.unreadable1"));
}

TEST_F(BootSceneTest, TellsThatTheLastSaveCouldNotBeReadAndGoesOnFromTheOneBefore) {
    UserData saved;
    saved.heroName = "まえ";
    FileIOUtil::saveByteArray(UserDataService::SAVE_FILE, saved.toByteArray());
    saved.heroName = "あと";
    FileIOUtil::saveByteArray(UserDataService::SAVE_FILE, saved.toByteArray());
    Bytes damaged = Files::read(Files::stored(UserDataService::SAVE_FILE));
    damaged[150] ^= 0x04;
    Files::write(Files::stored(UserDataService::SAVE_FILE), damaged);

    launch();
    phone().wait(1);
    shot("boot-save-from-backup");
    EXPECT_TRUE(phone().shows("ひとつ前のセーブから続けます"));
    EXPECT_TRUE(phone().shows("userData.unreadable1"));
    EXPECT_EQ(UserData::current().heroName, "まえ");
    EXPECT_EQ(Files::read(Files::stored("userData.unreadable1")), damaged);
    phone().tap("OK");
    phone().wait(5);
    EXPECT_FALSE(NativeApplication::current().hasExited());
}

TEST_F(BootSceneTest, SaysThatASaveOfANewerGameNeedsTheNewerGameAndTouchesNothing) {
    Bytes newer = UserData().toByteArray();
    newer[3] = 62;
    FileIOUtil::saveByteArray(UserDataService::SAVE_FILE, newer);
    const Bytes fingerprints = Files::read(Files::stored("userData.sum"));

    launch();
    phone().wait(1);
    shot("boot-newer-save");
    EXPECT_TRUE(phone().shows("新しいバージョン"));
    EXPECT_TRUE(phone().shows("「userData」"));
    EXPECT_FALSE(phone().shows("最初から"));
    phone().tap("終了");
    EXPECT_TRUE(NativeApplication::current().hasExited());
    EXPECT_EQ(Files::read(Files::stored(UserDataService::SAVE_FILE)), newer);
    EXPECT_EQ(Files::read(Files::stored("userData.sum")), fingerprints);
    EXPECT_FALSE(Files::exists(Files::stored("userData.unreadable1")));
}

TEST_F(BootSceneTest, TellsOfAStorageThatTakesNothingAndGoesOn) {
    single<Disk>().fails = [](FileOperation operation, const FilePath& path) {
        return operation != FileOperation::READ && path.parent_path() == Files::storageDirectory();
    };
    launch();
    phone().wait(1);
    shot("boot-storage-takes-nothing");
    EXPECT_TRUE(phone().shows("データ保存失敗"));
    phone().tap("OK");
    phone().wait(5);
    EXPECT_EQ($o()->container()->currentScene()->className(), "OpeningNameInputScene");
    EXPECT_TRUE(log.contains("probe.tmp"));
}

class DeveloperLaunchTest : public GameScreenTest {
protected:
    static DeveloperLaunch launchWith(const std::vector<std::string>& arguments) {
        const auto launch = DeveloperLaunch::getTestEvent();
        NativeApplication::current().sigInvoke.dispatch(arguments);
        return launch.value();
    }

    LogCapture log;
};

TEST_F(DeveloperLaunchTest, TakesOnlyAPlainFileNameForAMapTest) {
    for (const char* name : {"../userData", "maps/a.event", "a\\b.event"})
        EXPECT_FALSE(launchWith({name, "1"}).isTest());
    EXPECT_FALSE(launchWith({"stage1_1.event"}).isTest());

    EXPECT_EQ(launchWith({"stage1_1.event", "12", "more"}).testEvent.value().stageId, 12);
    EXPECT_EQ(launchWith({"test.stage", "1x"}).testEvent.value().stageId, 0);
    EXPECT_TRUE(phone().shows("@Testtest.stage 1x"));
    EXPECT_TRUE(launchWith({"battle_test"}).isTest());
}

}  // namespace game
