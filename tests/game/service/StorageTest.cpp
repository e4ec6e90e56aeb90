#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/member/Member.h"
#include "game/model/progress/InputNames.h"
#include "game/model/save/DataWriter.h"
#include "game/model/save/FileIOUtil.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/history/HistoryService.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/native/NativeDialogs.h"
#include "support/rules/RulesTest.h"

namespace game {

namespace {

using LoadResult = UserDataService::LoadResult;

class StorageTest : public RulesTest {
protected:
    static Bytes file(const std::string& name) { return Files::read(Files::stored(name)); }
    static void damage(const std::string& name) { Files::writeAt(Files::stored(name), 101, Bytes{0xFF, 0xFF}); }

    static void saveWithGold(int gold) {
        record().setMoney(gold);
        $userData().save();
    }

    static LoadResult restart() {
        const MemberPtr town = record().townRude;
        record() = UserData();
        record().townRude = town;
        Member::applyRestrict() = false;
        return $userData().load();
    }

    /// The disk stops for good at that operation, halfway through if it is a write. False when the work needs fewer.
    static bool isInterrupted(int operation, const std::function<void()>& work) {
        bool interrupted = false;
        single<Disk>().fails = [&, left = operation](FileOperation, const FilePath&) mutable {
            return interrupted |= left-- <= 0;
        };
        work();
        single<Disk>().fails = {};
        takeAlerts();
        return interrupted;
    }

    /// The titles of the alerts that are up, which it closes.
    static std::vector<std::string> takeAlerts() {
        std::vector<std::string> titles;
        while (const NativeDialog* dialog = NativeDialogs::current().shown()) {
            titles.push_back(dialog->title);
            NativeDialogs::current().answer(0);
        }
        return titles;
    }

    LogCapture log;
};

TEST_F(StorageTest, TheFirstStartIsASilentNewGameWithRestrictionsOn) {
    EXPECT_EQ(restart(), LoadResult::NEW_GAME);
    EXPECT_TRUE(Member::applyRestrict());
    EXPECT_THAT(Files::list(Files::storageDirectory()), testing::IsEmpty());
}

TEST_F(StorageTest, LoadingAndWipingKeepTheListenersAndTheStaminaRecovery) {
    record().addUpdateStaminaActor();
    frame();
    record().addStamina(-15);
    saveWithGold(7);
    std::vector<int> heard;
    record().sigChangeStamina.add(&owner, [&](int stamina, int change) { heard = {stamina, change}; });

    runtime().clock().skip(600);
    EXPECT_EQ(restart(), LoadResult::LOADED);
    frame();
    EXPECT_EQ(record().money(), 7);
    EXPECT_EQ(heard, (std::vector{8, 3}));
    EXPECT_NEAR(record().getNeedStaminaTime(10), 300'000, 20);

    heard.clear();
    UserData::reset();
    frame();
    record().addStamina(-15);
    runtime().clock().skip(600);
    frame();
    EXPECT_EQ(heard, (std::vector{8, 3})) << "a wiped record is served as well";
}

TEST_F(StorageTest, APositionSaveTouchesOnlyTheHeadAndAFullSaveEndsIt) {
    saveWithGold(1);
    const Bytes before = file("userData");
    record().setMoney(2);
    $userData().savePlayerPosition({.enable = true, .x = 4, .openedRooms = std::vector<uint32_t>(25, 7)});

    EXPECT_EQ(file("userData.bak"), before);
    EXPECT_TRUE(std::ranges::equal(ByteView(file("userData")).subspan(101), ByteView(before).subspan(101)));
    restart();
    EXPECT_TRUE(record().playerPosition.enable);
    EXPECT_EQ(record().playerPosition.openedRooms.size(), 20);

    $userData().save();
    restart();
    EXPECT_FALSE(record().playerPosition.enable);
    EXPECT_THAT(record().playerPosition.openedRooms, testing::IsEmpty());
}

TEST_F(StorageTest, AnOlderFileIsSavedAgainAtOnce) {
    saveWithGold(1);
    Files::writeAt(Files::stored("userData"), 3, Bytes{60});
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(file("userData")[3], 61);
    EXPECT_EQ(file("userData.bak")[3], 60);
}

TEST_F(StorageTest, ADamagedFileFallsBackToTheBackupAndNeverReplacesIt) {
    saveWithGold(1);
    saveWithGold(2);
    damage("userData");
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(record().money(), 1);

    $userData().savePlayerPosition({.enable = true});
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(record().money(), 1);
    EXPECT_TRUE(record().playerPosition.enable);
}

TEST_F(StorageTest, UnreadableFilesAreKeptAndLeaveNoTraceInTheNewGame) {
    record().heroName = "たろう";
    for (const char* number : {"1", "2"}) {
        saveWithGold(1);
        saveWithGold(2);
        Files::writeAt(Files::stored("userData"), 3, Bytes{62});
        Bytes cutBackup = file("userData.bak");
        cutBackup.pop_back();
        Files::write(Files::stored("userData.bak"), cutBackup);

        EXPECT_EQ(restart(), LoadResult::UNREADABLE);
        EXPECT_EQ(record().heroName, "");
        EXPECT_EQ(record().money(), 0);
        EXPECT_EQ(file(std::string("userData.unreadable") + number)[3], 62);
        EXPECT_EQ(file(std::string("userData.bak.unreadable") + number), cutBackup);
    }
}

TEST_F(StorageTest, ASaveThatStopsAtAnyFileOperationLeavesTheOldRecord) {
    const std::function<void()> saves[] = {[] { saveWithGold(3); },
                                           [] { $userData().savePlayerPosition({.enable = true}); }};
    for (const auto& save : saves) {
        for (const bool startsDamaged : {false, true}) {
            for (int operation = 0;; ++operation) {
                saveWithGold(2);
                saveWithGold(2);
                if (startsDamaged) damage("userData");
                restart();

                const bool interrupted = isInterrupted(operation, save);
                ASSERT_EQ(restart(), LoadResult::LOADED) << operation;
                const bool isNew = record().money() == 3 || record().playerPosition.enable;
                EXPECT_EQ(isNew, !interrupted) << operation;
                if (!isNew) EXPECT_EQ(record().money(), 2);
                if (!interrupted) break;
            }
        }
    }
}

TEST_F(StorageTest, AFullOrReadOnlyStorageIsToldOnceAndDestroysNoSave) {
    const std::pair<const char*, std::function<bool(FileOperation)>> storages[] = {
        {"full",
         [](FileOperation operation) { return operation == FileOperation::WRITE || operation == FileOperation::COPY; }},
        {"read-only", [](FileOperation operation) { return operation != FileOperation::READ; }},
    };
    const std::vector<std::string> told = {"データ保存失敗"};
    for (const auto& [storage, fails] : storages) {
        saveWithGold(1);
        saveWithGold(2);
        DiagnoseService::current().add(3, "たろう");
        const Bytes saved = file("userData"), backup = file("userData.bak"), names = file("names.bin");

        single<Disk>().fails = [&](FileOperation operation, const FilePath&) { return fails(operation); };
        EXPECT_FALSE(FileIOUtil::checkWritable()) << storage;
        saveWithGold(3);
        $userData().savePlayerPosition({.enable = true});
        DiagnoseService::current().add(3, "じろう");
        $history().putAndSync(HistoryGetCrystal::create(5));
        EXPECT_EQ(takeAlerts(), told) << storage;
        EXPECT_TRUE(record().needFullSave) << storage;

        single<Disk>().fails = {};
        EXPECT_EQ(file("userData"), saved) << storage;
        EXPECT_EQ(file("userData.bak"), backup) << storage;
        EXPECT_EQ(file("names.bin"), names) << storage;
        EXPECT_EQ(restart(), LoadResult::LOADED) << storage;
        EXPECT_EQ(record().money(), 2) << storage;
        EXPECT_FALSE(record().playerPosition.enable) << storage;

        // Once a save has got through, the next failure is told again.
        EXPECT_TRUE(FileIOUtil::checkWritable());
        saveWithGold(4);
        single<Disk>().fails = [&](FileOperation operation, const FilePath&) { return fails(operation); };
        saveWithGold(5);
        single<Disk>().fails = {};
        EXPECT_EQ(takeAlerts(), told) << storage;
        EXPECT_EQ(restart(), LoadResult::LOADED);
        EXPECT_EQ(record().money(), 4) << storage;
    }
    EXPECT_FALSE(Files::exists(Files::stored("probe.tmp")));
}

TEST_F(StorageTest, AnUnreadableSaveThatCannotBeMovedAsideStillStartsTheGame) {
    saveWithGold(1);
    Files::writeAt(Files::stored("userData"), 3, Bytes{62});
    single<Disk>().fails = [](FileOperation operation, const FilePath&) { return operation == FileOperation::MOVE; };
    EXPECT_EQ(restart(), LoadResult::UNREADABLE);
    single<Disk>().fails = {};
    EXPECT_EQ(file("userData")[3], 62);
}

TEST_F(StorageTest, TypedNamesKeepTheFirstTenAndTheLatestThreeThousand) {
    InputNames names;
    for (int number = 0; number <= 3000; ++number) names.add(12, fmt::format("名{}", number));
    names.save();
    names.add(5, "a:b");
    names.save();

    names = InputNames::load();
    EXPECT_EQ(names.latest.size(), 3000);
    EXPECT_EQ(names.getHeadInputNames().size(), 10);
    EXPECT_EQ(names.getHeadInputNames()[0].toString(), "InputName{name=名0,jobId=12}");
    EXPECT_TRUE(names.contains("a:b") && names.contains("b") && names.contains("a:b", 5));
    EXPECT_FALSE(names.contains("名0") || names.contains("a") || names.contains("a:b", 6));

    std::set<std::string> drawn;
    for (const InputName& entry : names.getRandomInputNames(5000)) drawn.insert(entry.name);
    EXPECT_EQ(drawn.size(), 3000);

    Files::writeText(Files::stored("names.bin"), "");
    EXPECT_EQ(InputNames::load().latest.back(), "12:名3000");
}

}  // namespace

}  // namespace game
