/*
 * Runs the kit's services for files, sound settings, storage warnings and reminders against a
 * simulated device. Tests set the device's kind, free space or files, call the service, then look
 * at the files, the alert or the scheduled notification that results. Alerts are read through one
 * helper that also closes them, so an alert from one step is not mistaken for that of the next.
 * Reminder tests also depend on the test clock and on the app going to the background and back.
 */
#include "kestrun/PlatformLink.h"
#include "kestrun/device/CheckAndroidProp.h"
#include "kestrun/device/StatfsUtil.h"
#include "kestrun/file/BackupService.h"
#include "kestrun/file/Directories.h"
#include "kestrun/file/FileUtil.h"
#include "kestrun/file/SoundSetting.h"
#include "kestrun/notify/ScheduleNotifyService.h"
#include "kestrun/util/Time.h"
#include "orvel/sound/OSoundManager.h"
#include "platform/core/Json.h"
#include "platform/io/ObjectCodec.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NativeDialogs.h"
#include "platform/native/PushNotifications.h"
#include "support/orvel/KitTest.h"

namespace kestrun {

class DeviceServicesTest : public ScreenTest {
protected:
    /// The title of the alert that is up, which it closes.
    static std::string takeAlert() {
        // No dialog reads as an empty title, so silence can be checked with the same comparison as
        // a warning. The title is copied first because it belongs to the dialog that the answer
        // closes.
        const NativeDialog* dialog = NativeDialogs::current().shown();
        if (!dialog) return "";
        const std::string title = dialog->title;
        NativeDialogs::current().answer(0);
        return title;
    }
    static FilePath document(const std::string& name) { return Directories::documentsDirectory() / name; }
};

TEST_F(DeviceServicesTest, AFileFallsBackToItsNewestBackupOnly) {
    EXPECT_FALSE(FileUtil::read("score", 2));
    // Two backups are kept, so after four writes the file holds 4, .bak1 holds 3 and .bak2 holds
    // 2, while the 1 has dropped out.
    for (const int score : {1, 2, 3, 4}) FileUtil::write("score", score, 2);
    EXPECT_EQ(FileUtil::read("score", 2).value(), 4);
    EXPECT_FALSE(Files::exists(document("score.bak3")));
    EXPECT_EQ(takeAlert(), "");

    FileUtil::remove("score");
    EXPECT_EQ(FileUtil::read("score", 2).value(), 3);
    EXPECT_EQ(takeAlert(), "バックアップ復元");

    Files::writeText(document("score"), "damaged");
    Files::writeText(document("score.bak1"), "damaged");
    // The 2 in .bak2 could still be read, but a damaged .bak1 ends the search: only the newest
    // backup is tried.
    EXPECT_FALSE(FileUtil::read("score", 2));
    EXPECT_EQ(takeAlert(), "データ読込失敗");

    // An empty backup is passed over where a damaged one is not, so the read now reaches the 2 in
    // .bak2.
    Files::writeText(document("score.bak1"), "");
    EXPECT_EQ(FileUtil::read("score", 2).value(), 2);
    EXPECT_EQ(takeAlert(), "バックアップ復元");
}

TEST_F(DeviceServicesTest, AFileThatCannotBeReadNeverBecomesABackup) {
    for (const int score : {1, 2}) FileUtil::write("score", score, 2);
    Files::writeText(document("score"), "damaged");
    // Writing would normally push the current file down to .bak1. The damaged file is left out of
    // that, so .bak1 keeps the 1 and no .bak2 appears.
    FileUtil::write("score", 3, 2);
    EXPECT_EQ(FileUtil::read("score.bak1").value(), 1);
    EXPECT_FALSE(Files::exists(document("score.bak2")));
    FileUtil::remove("score");
    EXPECT_EQ(FileUtil::read("score", 2).value(), 1);
    EXPECT_EQ(takeAlert(), "バックアップ復元");
}

TEST_F(DeviceServicesTest, RestoringMovesEveryGenerationDown) {
    for (const int score : {1, 2, 3}) FileUtil::write("score", score, 2);
    // Each place takes the content of the next older one and the oldest keeps its own, so 3, 2, 1
    // becomes 2, 1, 1.
    BackupService::restore(document("score"), 2);
    EXPECT_EQ(FileUtil::read("score").value(), 2);
    EXPECT_EQ(FileUtil::read("score.bak1").value(), 1);
    EXPECT_EQ(FileUtil::read("score.bak2").value(), 1);
}

TEST_F(DeviceServicesTest, TheKitStartsWithTheStoredSoundSwitches) {
    const auto alias = "jp.co.zorvek.kestrun.config.SoundSetting";
    // The settings must be on disk before the kit is built, since its start applies them. The file
    // stores what is enabled and the sound manager what is muted, so the values come out reversed.
    FileUtil::write("SoundSetting", typedObject(alias, {{"enableBgm", false}, {"enableSe", true}}));
    const Kestrun kit({});
    EXPECT_TRUE(OSoundManager::instance().muteBgm());
    EXPECT_FALSE(OSoundManager::instance().muteSe());

    SoundSetting::instance().enableSe = false;
    SoundSetting::instance().save();
    // Saving has to keep the same type alias and both keys, or the stored form would no longer
    // match what the kit read above.
    EXPECT_EQ(FileUtil::read("SoundSetting").value(), typedObject(alias, {{"enableBgm", false}, {"enableSe", false}}));
}

TEST_F(DeviceServicesTest, WarnsOfLowStorageByEachDevicesOwnLimit) {
    constexpr std::int64_t MB = 1024 * 1024;
    // Android still warns at exactly 150 MB, whereas iOS is already quiet at exactly 300 MB. A
    // negative amount on Android raises no alert, and neither does a desktop with nothing free.
    const std::tuple<DeviceKind, std::int64_t, std::string> cases[] = {
        {DeviceKind::ANDROID, 150 * MB, "内部メモリ不足"},
        {DeviceKind::ANDROID, 151 * MB, ""},
        {DeviceKind::ANDROID, -1, ""},
        {DeviceKind::IOS, 300 * MB - 1, "容量不足"},
        {DeviceKind::IOS, 300 * MB, ""},
        {DeviceKind::DESKTOP, 0, ""},
    };
    for (const auto& [device, freeBytes, title] : cases) {
        NativeApplication::current().options.device = device;
        single<Disk>().freeSpace = freeBytes;
        StatfsUtil::alertLowCapacity();
        EXPECT_EQ(takeAlert(), title) << freeBytes;
    }
}

TEST(CheckAndroidProp, TakesTheLastLineOfTheFirstMatchingPrefix) {
    // The commented line sets nothing, and a lone carriage return ends a line too. The longer keys
    // date.utc and abilist do not spill into the fields for date and abi. The key
    // release_or_codename does match the prefix for release and comes later, so 10 replaces 9. A
    // value stops at a second equals sign, and a key without one stays empty.
    const auto properties = CheckAndroidProp::parse(
        "# ro.build.id=no\rro.build.date.utc=17\r\nro.product.cpu.abilist=x\nro.product.model=A=B\n"
        "ro.build.version.release=9\nro.build.version.release_or_codename=10\nro.build.host");
    EXPECT_EQ(properties.build_id + properties.build_date + properties.product_cpu_abi + properties.build_host, "");
    EXPECT_EQ(properties.build_date_utc, "17");
    EXPECT_EQ(properties.product_model, "A");
    EXPECT_EQ(properties.build_version_release, "10");
    EXPECT_FALSE(CheckAndroidProp::parse("").isSuccess);
}

TEST_F(DeviceServicesTest, AndroidHandsOnlyTheLatestReminderToTheServer) {
    std::string calls;
    PlatformLink& link = PlatformLink::current();
    link.clearAndScheduleNotification = [&](Millis, const std::string& text, const Json& params) {
        calls += text + ":" + params["collapse_key"].get<std::string>() + " ";
        return Futures::success();
    };
    link.unscheduleNotification = [&](Millis date) {
        calls += fmt::format("off:{} ", date - START_DATE);
        return Futures::success();
    };
    // One trip to the background and back, with a moment for the calls it starts to finish.
    const auto leaveAndReturn = [&] {
        NativeApplication::current().deactivate();
        NativeApplication::current().activate();
        advance(0.1);
    };
    auto& service = ScheduleNotifyService::instance();

    service.sendNotify("k1", "first", START_DATE + 4000);
    service.sendNotify("k2", "second", START_DATE + 5000);
    // Of the two reminders only the one sent last is handed over, and the second trip does not
    // hand it over again.
    leaveAndReturn();
    leaveAndReturn();
    // The third is due earlier than the second and still replaces it, so the order of sending
    // counts, not the due date.
    service.sendNotify("k3", "third", START_DATE + 1000);
    leaveAndReturn();
    // The clock is now 1.3 seconds on, past the third reminder's time, so cancelling has nothing
    // to call off for it. The fourth is cancelled before the app leaves, so the server never hears
    // of it.
    advance(1);
    service.sendNotify("k4", "fourth", START_DATE + 9000);
    service.cancelNotify();
    leaveAndReturn();
    EXPECT_EQ(calls, "second:k2 off:5000 third:k3 ");
}

TEST_F(DeviceServicesTest, IosCancelsAReminderByPuttingItOffForYears) {
    NativeApplication::current().options.device = DeviceKind::IOS;
    const auto& pending = LocalNotifications::current().pending();
    ScheduleNotifyService::instance().sendNotify("k", "スタミナ回復", START_DATE + 12'345);
    advance(0.1);
    EXPECT_EQ(pending.at(PushNotifications::REMINDER_ID).body, "スタミナ回復");
    // The delay is cut to whole seconds: 12,345 ms becomes 12,000.
    EXPECT_NEAR(pending.at(PushNotifications::REMINDER_ID).due, START_DATE + 12'000, 1);

    ScheduleNotifyService::instance().cancelNotify();
    advance(0.1);
    // The entry stays pending under the same id, with its time moved 3650 days ahead.
    EXPECT_NEAR(pending.at(PushNotifications::REMINDER_ID).due, START_DATE + Time::day(3650), 1);
}

}  // namespace kestrun
