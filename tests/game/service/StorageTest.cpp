/*
 * Plays through the life of a save on disk: tests write records, then damage, remove or replace
 * files or let the Disk singleton refuse operations, and start the game again with restart(). They
 * judge the LoadResult, the values read back, the bytes left on disk and the alerts shown. The
 * previous generation of userData is userData.bak, its fingerprints are listed in userData.sum,
 * and unreadable files are kept under numbered names. The failure hook on Disk stays in force
 * until it is cleared, so tests clear it before they go on with a working disk.
 */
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
    // Byte 101 begins the part that a position save leaves alone, so this hits the record behind
    // the head.
    static void damage(const std::string& name) { Files::writeAt(Files::stored(name), 101, Bytes{0xFF, 0xFF}); }
    /// As an older game left its saves: without the list of what its saves wrote.
    static void forgetFingerprints() { Files::remove(Files::stored("userData.sum")); }

    // After saveWithGold(1) and saveWithGold(2), userData holds 2 and userData.bak holds 1, so the
    // gold tells which file was loaded.
    static void saveWithGold(int gold) {
        record().setMoney(gold);
        $userData().save();
    }

    // Acts out a new start within the same process. The record is emptied first, so that saved
    // values seen afterwards came from load(). townRude is carried over, because the assignment
    // would replace it, and applyRestrict is turned off so that a load which switches it on can be
    // noticed.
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
        // With operation 2, the first two calls find left at 2 and 1 and pass, and the third finds
        // 0 and fails. The |= keeps interrupted true from then on, so every later operation fails
        // as well, cleanups included.
        single<Disk>().fails = [&, left = operation](FileOperation, const FilePath&) mutable {
            return interrupted |= left-- <= 0;
        };
        work();
        // The hook refers to the local variable interrupted, so it has to be gone before this
        // method returns. The alerts of the failed work are closed too, or a later takeAlerts
        // would report them.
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
    // Added before the restart, so it hears something only if replacing the record keeps its
    // listeners. It holds just the latest notice.
    record().sigChangeStamina.add(&owner, [&](int stamina, int change) { heard = {stamina, change}; });

    runtime().clock().skip(600);
    EXPECT_EQ(restart(), LoadResult::LOADED);
    frame();
    EXPECT_EQ(record().money(), 7);
    // Stamina rises from 5 to 8: 600 seconds give 3 points at 180 seconds each and leave 60 over.
    // The two points still missing to 10 take 360 seconds less those 60, which is the 300'000
    // milliseconds below.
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
    // The gold of 2 is no part of a position save, so the bytes from 101 on stay those of gold 1.
    // Of the 25 rooms given, 20 are kept.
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
    // Byte 3 carries the version. Changing it while the list exists would count as damage, so the
    // list goes first. The load then writes the record again as 61, and the file found as 60
    // becomes the backup.
    forgetFingerprints();
    Files::writeAt(Files::stored("userData"), 3, Bytes{60});
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(file("userData")[3], 61);
    EXPECT_EQ(file("userData.bak")[3], 60);
}

TEST_F(StorageTest, ADamagedFileFallsBackToTheBackupAndNeverReplacesIt) {
    saveWithGold(1);
    saveWithGold(2);
    damage("userData");
    EXPECT_EQ(restart(), LoadResult::FROM_BACKUP);
    EXPECT_EQ(record().money(), 1);

    // The record in use is now the one with gold 1. The position save has to leave a whole file of
    // it, so that the next start needs no backup.
    $userData().savePlayerPosition({.enable = true});
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(record().money(), 1);
    EXPECT_TRUE(record().playerPosition.enable);
}

TEST_F(StorageTest, AFileOfZerosIsDamageAndTheBackupStaysWhole) {
    // 134 zeros are as long as a record of version 0 with nothing in it, so only the version gives them away.
    for (const size_t length : {134, 300}) {
        for (const bool hasFingerprints : {true, false}) {
            SCOPED_TRACE(fmt::format("{} zeros, {}", length, hasFingerprints ? "listed" : "unlisted"));
            saveWithGold(1);
            saveWithGold(2);
            if (!hasFingerprints) forgetFingerprints();
            const Bytes backup = file("userData.bak");
            Files::write(Files::stored("userData"), Bytes(length, 0));

            EXPECT_EQ(restart(), LoadResult::FROM_BACKUP);
            EXPECT_EQ(record().money(), 1);
            EXPECT_EQ(file($userData().keptSaves().at(0)), Bytes(length, 0));
            // The fallback made the backup the current save, so this call passes gold 1 on to
            // userData.bak, byte for byte what it held before. The zeros must not get there.
            saveWithGold(3);
            EXPECT_EQ(file("userData.bak"), backup);
        }
    }
}

TEST_F(StorageTest, AnyChangedByteAndAnyBytesAfterTheRecordAreDamage) {
    record().heroName = "たろう";
    record().addItem(1, 6);
    saveWithGold(1);
    saveWithGold(2);
    const Bytes saved = file("userData"), backup = file("userData.bak");

    std::vector<std::pair<std::string, Bytes>> damages;
    for (size_t step = 0; step < 40; ++step) {
        // Spreads 40 probes from the first byte to the last: a save of 391 bytes would be hit at
        // 0, 10, 20 and so on up to 390. The flipped bit runs through 0 to 7 in turn.
        const size_t offset = step * (saved.size() - 1) / 39;
        Bytes changed = saved;
        changed[offset] ^= 1 << (step % 8);
        damages.emplace_back(fmt::format("a bit of byte {}", offset), changed);
    }
    Bytes appended = saved;
    appended.resize(saved.size() + 100, 0x5A);
    damages.emplace_back("100 bytes appended", appended);
    damages.emplace_back("the last byte cut", Bytes(saved.begin(), saved.end() - 1));

    for (const auto& [damage, bytes] : damages) {
        Files::write(Files::stored("userData"), bytes);
        ASSERT_EQ(restart(), LoadResult::FROM_BACKUP) << damage;
        EXPECT_EQ(record().money(), 1) << damage;
        EXPECT_EQ(file($userData().keptSaves().at(0)), bytes) << damage;
        EXPECT_EQ(file("userData.bak"), backup) << damage;
        // The fallback has left the backup's content here, so the save with gold 2 is put back.
        // The list must still accept it after the last round.
        Files::write(Files::stored("userData"), saved);
    }
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(record().money(), 2);

    // A save of an older game is judged by what it holds: it has to end with the record.
    forgetFingerprints();
    Files::write(Files::stored("userData"), appended);
    EXPECT_EQ(restart(), LoadResult::FROM_BACKUP);
    EXPECT_EQ(record().money(), 1);
}

TEST_F(StorageTest, AGoneSaveFallsBackAsADamagedOneDoesAndOnlyOnce) {
    saveWithGold(99999);
    saveWithGold(12345);
    Files::remove(Files::stored("userData"));
    EXPECT_EQ(restart(), LoadResult::FROM_BACKUP);
    EXPECT_EQ(record().money(), 99999);
    EXPECT_THAT($userData().keptSaves(), testing::IsEmpty()) << "nothing is left of it to keep";
    EXPECT_EQ(file("userData"), file("userData.bak")) << "the backup is the save again";
    EXPECT_EQ(restart(), LoadResult::LOADED);

    Files::remove(Files::stored("userData"));
    Files::remove(Files::stored("userData.bak"));
    EXPECT_EQ(restart(), LoadResult::UNREADABLE) << "the list still knows of the saves";
    EXPECT_EQ(record().money(), 0);
    EXPECT_THAT($userData().keptSaves(), testing::IsEmpty());
}

TEST_F(StorageTest, AFirstSaveCutShortAtAnyStepIsNoLoss) {
    // Each round lets one more file operation succeed, until the save gets through and the loop
    // ends. The storage is emptied each time, as an earlier save would otherwise be loaded in
    // place of NEW_GAME.
    for (int operation = 0;; ++operation) {
        for (const FilePath& left : Files::list(Files::storageDirectory())) std::filesystem::remove_all(left);
        const bool interrupted = isInterrupted(operation, [] { saveWithGold(3); });
        const LoadResult result = restart();
        // A list or temporary file left by an unfinished first save must not pass for a lost save,
        // which would give UNREADABLE.
        EXPECT_EQ(result, interrupted ? LoadResult::NEW_GAME : LoadResult::LOADED) << operation;
        if (!interrupted) break;
    }
}

TEST_F(StorageTest, TypedNamesThatFallBackOrAreLostTellThePlayerWhereTheyAreKept) {
    InputNames names;
    names.add(3, "まえ");
    names.save();
    names.add(3, "あと");
    names.save();
    Files::remove(Files::stored("names.bin"));
    EXPECT_FALSE(InputNames::load().contains("あと"));
    const NativeDialog* told = NativeDialogs::current().shown();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->title, "バックアップ復元");
    EXPECT_THAT(told->message, testing::HasSubstr("入力した名前の記録"));
    // The file was gone, so nothing could be set aside, and the message must not speak of a kept
    // copy.
    EXPECT_THAT(told->message, testing::Not(testing::HasSubstr("残して")));
    takeAlerts();
    EXPECT_TRUE(InputNames::load().contains("まえ"));
    EXPECT_THAT(takeAlerts(), testing::IsEmpty()) << "the backup is the file again";

    Files::remove(Files::stored("names.bin.bak"));
    // With the backup gone too there is nothing to fall back to. The alert changes to a failed
    // read and names the file that now keeps the 40 zeros.
    Files::write(Files::stored("names.bin"), Bytes(40, 0));
    EXPECT_FALSE(InputNames::load().contains("まえ"));
    told = NativeDialogs::current().shown();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->title, "データ読込失敗");
    EXPECT_THAT(told->message, testing::HasSubstr("「names.bin.unreadable1」"));
    takeAlerts();
}

TEST_F(StorageTest, TheCheckSeesEachFileAndTheListRejectsWhatItPasses) {
    FileIOUtil::saveByteArray("x", Bytes{1, 2, 3});
    FileIOUtil::saveByteArray("x", Bytes{4, 5, 6});
    int checks = 0;
    // Accepts whatever it is given, so only the list can reject 4, 5, 7. It still runs on both x
    // and its backup, which makes 2 checks.
    const auto count = [&](ByteView) { ++checks; };
    Files::write(Files::stored("x"), Bytes{4, 5, 7});
    EXPECT_EQ(FileIOUtil::loadByteArray("x", count), (Bytes{1, 2, 3}));
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(file("x.unreadable1"), (Bytes{4, 5, 7}));
}

TEST_F(StorageTest, ADamagedListOfWhatWasSavedLeavesTheFilesToTheirOwnCheck) {
    saveWithGold(1);
    saveWithGold(2);
    Bytes fingerprints = file("userData.sum");
    // One flipped bit spoils the list itself. It must then be ignored, not held against two whole
    // files.
    fingerprints[5] ^= 0x10;
    Files::write(Files::stored("userData.sum"), fingerprints);
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(record().money(), 2);
    saveWithGold(3);
    damage("userData");
    EXPECT_EQ(restart(), LoadResult::FROM_BACKUP) << "the next save made a sound list";
    EXPECT_EQ(record().money(), 2);
}

TEST_F(StorageTest, ADamagedSaveNeverBecomesTheBackupNorTakesAPosition) {
    saveWithGold(1);
    saveWithGold(2);
    const Bytes backup = file("userData.bak");
    damage("userData");
    // It cannot be moved aside while the game starts, and is still there when the game saves.
    single<Disk>().fails = [](FileOperation operation, const FilePath&) { return operation == FileOperation::MOVE; };
    EXPECT_EQ(restart(), LoadResult::FROM_BACKUP);
    single<Disk>().fails = {};
    EXPECT_EQ(record().money(), 1);
    // Files can be moved again, but the damaged one must not be passed on as the backup, which
    // still holds gold 1.
    saveWithGold(3);
    EXPECT_EQ(file("userData.bak"), backup);

    // Damaged while the game runs, the save takes no position into its head: the whole record is saved instead.
    damage("userData");
    const Bytes damaged = file("userData");
    $userData().savePlayerPosition({.enable = true, .x = 4});
    EXPECT_NE(file("userData.bak"), damaged);
    EXPECT_EQ(restart(), LoadResult::LOADED);
    EXPECT_EQ(record().money(), 3);
    EXPECT_EQ(record().playerPosition.x, 4);
    EXPECT_TRUE(Files::exists(Files::stored("userData.unreadable2"))) << "both damaged files are kept";
}

TEST_F(StorageTest, ASaveOfANewerGameIsReadByNothingAndLeftAsItIs) {
    for (const bool isListed : {true, false}) {
        saveWithGold(1);
        Bytes newer = file("userData");
        newer[3] = 62;
        if (isListed) {
            // Saving it this way lists its fingerprint, while the other round has no list at all.
            // Neither marks the file as damaged, so version 62 alone decides and gives NEWER.
            FileIOUtil::saveByteArray("userData", newer);
        } else {
            forgetFingerprints();
            Files::write(Files::stored("userData"), newer);
        }
        const std::vector<FilePath> files = Files::list(Files::storageDirectory());
        const Bytes backup = file("userData.bak");
        EXPECT_EQ(restart(), LoadResult::NEWER) << isListed;
        EXPECT_EQ(Files::list(Files::storageDirectory()), files) << isListed;
        EXPECT_EQ(file("userData"), newer) << isListed;
        EXPECT_EQ(file("userData.bak"), backup) << isListed;
    }
}

TEST_F(StorageTest, UnreadableFilesAreKeptAndLeaveNoTraceInTheNewGame) {
    record().heroName = "たろう";
    for (const char* number : {"1", "2"}) {
        saveWithGold(1);
        saveWithGold(2);
        // Here the same version 62 is damage, because the list still exists and the changed file
        // does not match it. The backup is one byte short as well, so neither can be loaded.
        Files::writeAt(Files::stored("userData"), 3, Bytes{62});
        Bytes cutBackup = file("userData.bak");
        cutBackup.pop_back();
        Files::write(Files::stored("userData.bak"), cutBackup);

        EXPECT_EQ(restart(), LoadResult::UNREADABLE);
        // The cut backup still holds nearly a whole record, and nothing of it may seep into the
        // new game.
        EXPECT_EQ(record().heroName, "");
        EXPECT_EQ(record().money(), 0);
        // The number rises with each round, so files kept earlier are not overwritten.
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
                // Both generations hold gold 2, so the old record to expect is the same whether
                // the round starts from userData or, once that is damaged, from the backup.
                saveWithGold(2);
                saveWithGold(2);
                if (startsDamaged) damage("userData");
                restart();

                const bool interrupted = isInterrupted(operation, save);
                ASSERT_EQ(restart(), LoadResult::LOADED) << operation;
                // New content may show only if no operation failed. A save therefore has to put it
                // in place with its very last file operation, or stopping there would already show
                // the new record.
                const bool isNew = record().money() == 3 || record().playerPosition.enable;
                EXPECT_EQ(isNew, !interrupted) << operation;
                if (!isNew) EXPECT_EQ(record().money(), 2);
                if (!interrupted) break;
            }
        }
    }
}

TEST_F(StorageTest, ASaveThatStopsAtAnyFileOperationLeavesEveryWholeFileKnown) {
    const auto readsWhole = [](ByteView bytes) {
        UserData scratch;
        UserDataService::readSaveFile(bytes, scratch);
    };
    const std::function<void()> saves[] = {[] { saveWithGold(3); },
                                           [] { $userData().savePlayerPosition({.enable = true}); }};
    for (const auto& save : saves) {
        for (int operation = 0;; ++operation) {
            saveWithGold(1);
            saveWithGold(2);
            restart();
            const bool interrupted = isInterrupted(operation, save);
            // A half-written file does not read whole; one that does is a generation, and has to be found sound.
            for (const std::string name : {"userData", "userData.bak"}) {
                // A save that stops between two steps may leave a name without a file, which is no
                // error here.
                if (!Files::exists(Files::stored(name))) continue;
                const Bytes bytes = file(name);
                bool isWhole = true;
                try {
                    readsWhole(bytes);
                } catch (const std::exception&) {
                    isWhole = false;
                }
                // isWhole judges the content alone, while loadFile consults the list too. A list
                // that lagged behind a finished file would reject it here.
                if (isWhole) EXPECT_TRUE(FileIOUtil::loadFile(name, readsWhole)) << name << " after " << operation;
            }
            if (!interrupted) break;
        }
    }
}

TEST_F(StorageTest, AFullOrReadOnlyStorageIsToldOnceAndDestroysNoSave) {
    // A full storage can still move, remove and read, while a read-only one does nothing but read.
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
        // Several attempts to store failed in a row, yet one alert is up. needFullSave stays set
        // because the record in memory has not reached the disk.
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

TEST_F(StorageTest, AFolderWhereASaveWritesIsSetAsideAndSavesGoOn) {
    for (const char* name : {"userData.tmp", "userData.bak", "userData.sum", "userData.bak.tmp", "userData.sum.tmp"}) {
        saveWithGold(1);
        saveWithGold(2);
        Files::remove(Files::stored(name));
        // Writing below the name turns the name itself into a folder, and the file inside keeps
        // that folder from being empty.
        Files::write(Files::stored(std::string(name) + "/inside"), Bytes{1});

        saveWithGold(3);
        EXPECT_THAT(takeAlerts(), testing::IsEmpty()) << name;
        EXPECT_FALSE(record().needFullSave) << name;
        // With userData spoilt, the load shows what the last save put into the backup: gold 2,
        // even in the round where userData.bak itself was the folder.
        damage("userData");
        EXPECT_EQ(restart(), LoadResult::FROM_BACKUP) << name;
        EXPECT_EQ(record().money(), 2) << name << ": the backup is whole too";
    }
}

TEST_F(StorageTest, AnUnreadableSaveThatCannotBeMovedAsideStillStartsTheGame) {
    saveWithGold(1);
    Files::writeAt(Files::stored("userData"), 3, Bytes{62});
    // With moves refused the file cannot be set aside. The start must go on regardless and leave
    // it in its place, version byte included.
    single<Disk>().fails = [](FileOperation operation, const FilePath&) { return operation == FileOperation::MOVE; };
    EXPECT_EQ(restart(), LoadResult::UNREADABLE);
    single<Disk>().fails = {};
    EXPECT_EQ(file("userData")[3], 62);
}

TEST_F(StorageTest, TypedNamesKeepTheFirstTenAndTheLatestThreeThousand) {
    InputNames names;
    // These are 3001 names, one over the limit, so 名0 drops out of latest, and the a:b added later
    // pushes out 名1. The first ten are held apart, which is why 名0 still leads getHeadInputNames.
    for (int number = 0; number <= 3000; ++number) names.add(12, fmt::format("名{}", number));
    names.save();
    names.add(5, "a:b");
    names.save();

    names = InputNames::load();
    EXPECT_EQ(names.latest.size(), 3000);
    EXPECT_EQ(names.getHeadInputNames().size(), 10);
    EXPECT_EQ(names.getHeadInputNames()[0].toString(), "InputName{name=名0,jobId=12}");
    // Entries are texts such as 12:名3000, and a colon inside a name counts too: in 5:a:b both
    // "a:b" and "b" are found, but "a" is not.
    EXPECT_TRUE(names.contains("a:b") && names.contains("b") && names.contains("a:b", 5));
    EXPECT_FALSE(names.contains("名0") || names.contains("a") || names.contains("a:b", 6));

    std::set<std::string> drawn;
    // Asks for more than there are. The set has to end with 名2 to 名3000, which are 2999 names, and
    // the one added last.
    for (const InputName& entry : names.getRandomInputNames(5000)) drawn.insert(entry.name);
    EXPECT_EQ(drawn.size(), 3000);

    // An empty file does not count as a list of names, so the load takes the backup, written
    // before a:b was added.
    Files::writeText(Files::stored("names.bin"), "");
    EXPECT_EQ(InputNames::load().latest.back(), "12:名3000");
}

TEST_F(StorageTest, DamagedTypedNamesFallBackToTheirBackupAndNeverBecomeIt) {
    for (const bool hasFingerprints : {true, false}) {
        InputNames names;
        names.add(3, "まえ");
        names.save();
        names.add(3, "あと");
        names.save();
        const Bytes saved = file("names.bin"), backup = file("names.bin.bak");
        Bytes flipped = saved, appended = saved;
        flipped[saved.size() - 2] ^= 0x01;
        appended.push_back(0);
        std::vector<std::pair<std::string, Bytes>> damages = {
            {"12 zeros", Bytes(12, 0)}, {"300 zeros", Bytes(300, 0)}, {"a byte appended", appended}};
        // A flipped bit leaves the length as it was, so this damage is tried only while the list
        // exists to tell it.
        if (hasFingerprints) {
            damages.emplace_back("a bit changed", flipped);
        } else {
            Files::remove(Files::stored("names.bin.sum"));
        }

        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(fmt::format("{}, {}", damage, hasFingerprints ? "listed" : "unlisted"));
            Files::write(Files::stored("names.bin"), bytes);
            InputNames loaded = InputNames::load();
            EXPECT_TRUE(loaded.contains("まえ"));
            EXPECT_FALSE(loaded.contains("あと"));
            // Saving after a fallback must pass on the recovered names, not the damaged bytes, so
            // the backup stays identical.
            loaded.save();
            EXPECT_EQ(file("names.bin.bak"), backup);
            Files::write(Files::stored("names.bin"), saved);
        }
    }
}

}  // namespace

}  // namespace game
