/*
 * Boots the game on a damaged install, a lost or unreadable save or a failing disk, and checks
 * what the player is told and whether the game goes on or ends. The boot tests do the damage
 * first, since launch() reads the files, then let the phone's time pass, take a shot, look for
 * texts on the screen and answer the dialog. Kinds of damage that share the same expectations are
 * rows of a table, run by one parametrised test. The last fixture starts no boot by itself but
 * hands command line arguments to the developer launch.
 */
#include "game/Main.h"
#include "game/model/save/FileIOUtil.h"
#include "game/scenes/boot/BootScene.h"
#include "game/scenes/boot/DeveloperLaunch.h"
#include "game/scenes/boot/DeveloperPresets.h"
#include "game/service/UserDataService.h"
#include "orvel/core/Orvel.h"
#include "orvel/core/scene/SceneContainer.h"
#include "platform/core/Log.h"
#include "platform/core/Unicode.h"
#include "platform/io/Files.h"
#include "platform/native/NativeDialogs.h"
#include "support/screens/DamagedInstall.h"
#include "support/screens/GameScreenTest.h"

namespace game {

class BootSceneTest : public ScreenTest {
protected:
    LogCapture log;
};

TEST_F(BootSceneTest, NamesAMissingMasterFileAndLetsThePlayerLeave) {
    // The hook ignores which operation is asked for and compares the bare file name, so whatever
    // is done to a master.json fails, in whichever directory it lies.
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
    // Files::write goes past FileIOUtil, which the next tests use to get an earlier save kept
    // beside the newest one.
    Files::write(Files::stored(UserDataService::SAVE_FILE), Bytes(200, 0xFF));
    launch();
    phone().wait(1);
    shot("boot-unreadable-save");
    EXPECT_TRUE(phone().shows("セーブデータを読み込めませんでした"));
    // The message has to give the name under which the unreadable file was put aside, or the
    // player could not find it.
    EXPECT_TRUE(phone().shows("userData.unreadable1"));
}

TEST_F(BootSceneTest, TellsThatTheLastSaveCouldNotBeReadAndGoesOnFromTheOneBefore) {
    // Two saves are needed: the second makes the first the one before. Different hero names show
    // which of them the game went on from.
    UserData saved;
    saved.heroName = "まえ";
    FileIOUtil::saveByteArray(UserDataService::SAVE_FILE, saved.toByteArray());
    saved.heroName = "あと";
    FileIOUtil::saveByteArray(UserDataService::SAVE_FILE, saved.toByteArray());
    Bytes damaged = Files::read(Files::stored(UserDataService::SAVE_FILE));
    // The exclusive or changes the byte whatever it held, and the length stays the same, so the
    // damage shows in the content alone. The save has to be longer than 150 bytes.
    damaged[150] ^= 0x04;
    Files::write(Files::stored(UserDataService::SAVE_FILE), damaged);

    launch();
    phone().wait(1);
    shot("boot-save-from-backup");
    EXPECT_TRUE(phone().shows("ひとつ前のセーブから続けます"));
    EXPECT_TRUE(phone().shows("userData.unreadable1"));
    EXPECT_EQ(UserData::current().heroName, "まえ");
    // The put aside copy must hold the damaged bytes exactly as they were, not a repaired or
    // shortened version.
    EXPECT_EQ(Files::read(Files::stored("userData.unreadable1")), damaged);
    phone().tap("OK");
    phone().wait(5);
    EXPECT_FALSE(NativeApplication::current().hasExited());
}

/// After two saves, of 99999 gold and then 12345, files are gone or damaged.
struct SaveLoss {
    // Becomes part of the test's name and of the shot's, so it has to be unique in the table and
    // made of letters, digits and underscores.
    const char* name;
    // Names within the storage directory, removed after both saves.
    std::vector<const char*> gone;
    // Names within the storage directory, overwritten with 200 bytes of 0xFF after both saves.
    std::vector<const char*> damaged;
    std::vector<std::string> shown;
    // Money after the boot: 99999 if the older save was taken, 0 if a new game began.
    int money;

    // GoogleTest finds this by argument lookup and prints the row's name in a failure instead of
    // the raw bytes of the struct.
    friend void PrintTo(const SaveLoss& loss, std::ostream* out) { *out << loss.name; }
};

class LostSaveTest : public BootSceneTest, public testing::WithParamInterface<SaveLoss> {};

TEST_P(LostSaveTest, TellsWhatIsLostAndClaimsOnlyWhatIsKept) {
    UserData saved;
    // The order matters: 99999 is moved to userData.bak when 12345 is saved, so losing the newest
    // file alone has to bring back 99999.
    for (const int gold : {99999, 12345}) {
        saved.setMoney(gold);
        FileIOUtil::saveByteArray(UserDataService::SAVE_FILE, saved.toByteArray());
    }
    // Only the named files go. Whatever else the saves wrote, such as userData.sum, stays as it
    // was.
    for (const char* file : GetParam().gone) Files::remove(Files::stored(file));
    for (const char* file : GetParam().damaged) Files::write(Files::stored(file), Bytes(200, 0xFF));
    launch();
    phone().wait(1);
    shot(std::string("boot-lost-save-") + GetParam().name);
    for (const std::string& text : GetParam().shown) EXPECT_TRUE(phone().shows(text)) << text;
    // Compared as equality to check both directions: the promise that files were kept appears when
    // something was damaged, and is absent when files are merely gone, as there is nothing to
    // keep.
    EXPECT_EQ(phone().shows("消さずに残して"), !GetParam().damaged.empty());
    EXPECT_EQ(UserData::current().money(), GetParam().money);
}

// Copies put aside are numbered for each file by itself, which is why both names end in 1 when
// both files are damaged. The lambda at the end turns the row's name into the test's suffix, as in
// "newest_gone".
INSTANTIATE_TEST_SUITE_P(
    Losses, LostSaveTest,
    testing::Values(SaveLoss{"newest_gone", {"userData"}, {}, {"ひとつ前のセーブから続けます"}, 99999},
                    SaveLoss{"both_gone", {"userData", "userData.bak"}, {}, {"最初からはじめます"}, 0},
                    SaveLoss{"both_damaged",
                             {},
                             {"userData", "userData.bak"},
                             {"最初からはじめます", "「userData.unreadable1」", "「userData.bak.unreadable1」"},
                             0},
                    SaveLoss{"newest_gone_backup_damaged",
                             {"userData"},
                             {"userData.bak"},
                             {"最初からはじめます", "「userData.bak.unreadable1」"},
                             0}),
    [](const testing::TestParamInfo<SaveLoss>& info) { return std::string(info.param.name); });

TEST_F(BootSceneTest, SaysThatASaveOfANewerGameNeedsTheNewerGameAndTouchesNothing) {
    Bytes newer = UserData().toByteArray();
    // One changed byte of an otherwise sound save is enough for the boot to take it as written by
    // a newer game.
    newer[3] = 62;
    // Saved through FileIOUtil after the change, so that userData.sum is written for these very
    // bytes and the file does not count as damaged.
    FileIOUtil::saveByteArray(UserDataService::SAVE_FILE, newer);
    const Bytes fingerprints = Files::read(Files::stored("userData.sum"));

    launch();
    phone().wait(1);
    shot("boot-newer-save");
    EXPECT_TRUE(phone().shows("新しいバージョン"));
    EXPECT_TRUE(phone().shows("「userData」"));
    // An offer to start anew would lead to the newer save being overwritten, so it must not
    // appear.
    EXPECT_FALSE(phone().shows("最初から"));
    phone().tap("終了");
    EXPECT_TRUE(NativeApplication::current().hasExited());
    // Compared after the exit, so that a write on the way out would be noticed too: the save and
    // its fingerprints are unchanged, and no copy was put aside.
    EXPECT_EQ(Files::read(Files::stored(UserDataService::SAVE_FILE)), newer);
    EXPECT_EQ(Files::read(Files::stored("userData.sum")), fingerprints);
    EXPECT_FALSE(Files::exists(Files::stored("userData.unreadable1")));
}

TEST_F(BootSceneTest, TellsOfAStorageThatTakesNothingAndGoesOn) {
    // Reading still works. Other operations fail for files directly in the storage directory,
    // while a file in a directory below it has another parent path and is left alone.
    single<Disk>().fails = [](FileOperation operation, const FilePath& path) {
        return operation != FileOperation::READ && path.parent_path() == Files::storageDirectory();
    };
    launch();
    phone().wait(1);
    shot("boot-storage-takes-nothing");
    EXPECT_TRUE(phone().shows("データ保存失敗"));
    phone().tap("OK");
    phone().wait(5);
    // With nothing stored and nothing storable, the game still gets as far as a new game's first
    // input.
    EXPECT_EQ($o()->container()->currentScene()->className(), "OpeningNameInputScene");
    EXPECT_TRUE(log.contains("probe.tmp"));
}

struct TitleDamage {
    const char* name;
    // Gets the sound file's bytes and gives back what is to stand in its place. No value means
    // that the file is missing, which is a different case from a file of zero bytes.
    std::function<std::optional<Bytes>(Bytes)> damage;

    friend void PrintTo(const TitleDamage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedTitlePictureTest : public BootSceneTest, public testing::WithParamInterface<TitleDamage> {};

TEST_P(DamagedTitlePictureTest, StopsTheBootAtOnceNamingTheFile) {
    // Read before the install is damaged, since afterwards the same path would give the damaged
    // picture.
    const Bytes picture = Files::read(Files::installed("img/title.png"));
    // A named object, so that it lives until the test ends. A temporary would be destroyed before
    // launch().
    const DamagedInstall install("img/title.png", GetParam().damage(picture));
    launch();
    phone().wait(1);
    shot("boot-damaged-title-" + std::string(GetParam().name));
    EXPECT_TRUE(phone().shows("起動できません"));
    EXPECT_TRUE(phone().shows("img/title.png"));
    phone().tap("終了");
    EXPECT_TRUE(NativeApplication::current().hasExited());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedTitlePictureTest,
    testing::Values(TitleDamage{"missing", [](const Bytes&) { return std::optional<Bytes>(); }},
                    TitleDamage{"empty", [](const Bytes&) { return std::optional<Bytes>(Bytes()); }},
                    TitleDamage{"truncated",
                                [](Bytes png) {
                                    // The first half keeps the PNG's signature and header, so the
                                    // file still begins like a picture and the loss shows only
                                    // further on.
                                    png.resize(png.size() / 2);
                                    return std::optional<Bytes>(png);
                                }},
                    TitleDamage{"random", [](Bytes png) { return std::optional<Bytes>(randomised(png)); }},
                    TitleDamage{"huge", [](Bytes png) { return std::optional<Bytes>(claimingHugeSize(png)); }}),
    [](const testing::TestParamInfo<TitleDamage>& info) { return std::string(info.param.name); });

/// A file that the boot or the first screen loads, damaged in a way that the install's list agrees with.
struct ListedDamage {
    const char* name;
    // Path within the install. The error has to name it, and so does each defect collected on the
    // way.
    const char* file;
    // Gives back plain bytes, not an optional as TitleDamage does: a missing file is not among
    // these cases.
    std::function<Bytes(Bytes)> damage;
    /// Another file that may be the one to blame, which the player is told of as well.
    const char* alsoTold = nullptr;

    friend void PrintTo(const ListedDamage& damage, std::ostream* out) { *out << damage.name; }
};

/// Another file of the install in the damaged one's place.
std::function<Bytes(Bytes)> installed(const char* other) {
    // The other file is read when the test calls this function, not while the table of parameters
    // is being built. The pointer is captured as it is, so it has to outlive the table, as a
    // string literal does.
    return [other](const Bytes&) { return Files::read(Files::installed(other)); };
}

/// One letter of the first layer's data in the other case, so that it still reads as text.
Bytes withALayerFlipped(Bytes tmx) {
    const std::string data = "<data";
    // Skips 100 bytes from the start of the tag, past its attributes and into the data itself. The
    // map must therefore have a data tag with more than that behind it.
    auto at = std::ranges::search(tmx, data).begin() + 100;
    at = std::find_if(at, tmx.end(), [](std::uint8_t byte) { return std::isalpha(byte) != 0; });
    // 0x20 is the bit that tells upper from lower case in ASCII: 'A', 0x41, becomes 'a', 0x61.
    // Only a letter will do, since a digit such as '1', 0x31, would become the control character
    // 0x11.
    if (at != tmx.end()) *at ^= 0x20;
    return tmx;
}

class DamageThatTheListAgreesWithTest : public BootSceneTest, public testing::WithParamInterface<ListedDamage> {};

TEST_P(DamageThatTheListAgreesWithTest, StopsTheBootNamingTheFile) {
    const std::string file = GetParam().file;
    // With the list brought into line, a comparison with it finds nothing wrong, and the code that
    // reads or uses the file has to notice the damage.
    const DamagedInstall install(file, GetParam().damage(Files::read(Files::installed(file))), /*isRelisted=*/true);
    // Past the opening, so that the title comes first.
    BootScene::hooks().editData = [] { DeveloperPresets::apply("completeOpening"); };
    launch();
    phone().wait(2);
    shot(std::string("boot-relisted-") + GetParam().name);
    EXPECT_TRUE(phone().shows("起動できません"));
    EXPECT_TRUE(phone().shows(file));
    // Whatever of the file it quotes is text that a font can draw.
    const NativeDialog* told = NativeDialogs::current().shown();
    // Stops the test here if no dialog is up, as the next line reads through the pointer.
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(printable(told->message), told->message);
    if (GetParam().alsoTold) EXPECT_TRUE(phone().shows(GetParam().alsoTold));
    // Each passes on an empty list too, so this does not demand a defect. It demands that none of
    // them is about something else.
    EXPECT_THAT(defects, testing::Each(testing::HasSubstr(file)));
    defects.clear();
    phone().tap("終了");
    EXPECT_TRUE(NativeApplication::current().hasExited());
}

TEST_F(BootSceneTest, TheBackKeyOnTheBootsErrorEndsTheGameAsItsButtonDoes) {
    const DamagedInstall install("_master/jobs.tsv", Bytes(), /*isRelisted=*/true);
    launch();
    phone().wait(2);
    // An assertion, because without the error on the screen the back key would be answered by
    // something else and the exit would prove nothing.
    ASSERT_TRUE(phone().shows("起動できません"));
    EXPECT_TRUE(phone().shows("_master/jobs.tsv"));
    defects.clear();
    phone().back();
    EXPECT_TRUE(NativeApplication::current().hasExited());
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamageThatTheListAgreesWithTest,
    testing::Values(
        ListedDamage{"huge_title", "img/title.png", claimingHugeSize},
        ListedDamage{"zero_title_atlas", "img/title.xml", [](Bytes xml) { return Bytes(xml.size(), 0); }},
        ListedDamage{"random_splash", "Default-568h@2x.png", randomised},
        // Atlases that read, but lack frames that the first screens ask for.
        ListedDamage{"another_atlas_for_the_interface", "img/component_new.xml",
                     [](const Bytes&) { return Files::read(Files::installed("img/fukidashi.xml")); }},
        ListedDamage{"kit_atlas_of_another", "img/kestrun.xml",
                     [](const Bytes&) { return Files::read(Files::installed("img/fukidashi.xml")); }},
        // Its message quotes the damaged column's name: as escapes, which the font can draw.
        ListedDamage{"job_table_with_bytes_that_are_no_text", "_master/jobs.tsv",
                     [](Bytes tsv) {
                         // The tabs on both sides make this match a whole column name, not a
                         // longer one that contains it.
                         const std::string column = "\tlock\t";
                         const auto at = std::ranges::search(tsv, column).begin();
                         // Lands after the tab, the 'l' and the 'o', so the name becomes "lo",
                         // 0xFF, 0x01, "ck". 0xFF occurs nowhere in UTF-8, and 0x01 is a control
                         // character.
                         tsv.insert(at + 3, {0xFF, 0x01});
                         return tsv;
                     }},
        ListedDamage{"title_atlas_with_a_frame_renamed", "img/title.xml",
                     [](Bytes xml) {
                         // The leading blank keeps attributes that merely end in "name" from
                         // matching.
                         const std::string name = R"( name=")";
                         const auto at = std::ranges::search(xml, name).begin();
                         // Seven characters on is just behind the opening quote, so name="a" would
                         // become name="xa". The XML stays well formed, and one frame can no
                         // longer be found by its name.
                         xml.insert(at + std::ssize(name), 'x');
                         return xml;
                     }},
        // Smaller pictures, which the frames of the description lie outside of.
        ListedDamage{"another_picture_for_the_title_atlas", "img/title.png", installed("img/fukidashi.png"),
                     "img/title.xml"},
        ListedDamage{"another_picture_for_the_interface", "img/component_new.png", installed("img/menu.png"),
                     "img/component_new.xml"},
        // Master data that reads, but as a file of another kind.
        ListedDamage{"master_of_another_kind", "_master/master.json", installed("_master/eventIndex.json")},
        ListedDamage{"event_index_of_another_kind", "_master/eventIndex.json", installed("_master/master.json")},
        ListedDamage{"passages_of_another_kind", "_tmx/passages.json", installed("_master/eventIndex.json")},
        ListedDamage{"world_map_of_another_place", "_tmx/stage_select_test3.tmx", installed("_tmx/stage1_1.tmx")},
        // Every font reads as a font: another's description would draw with the wrong look.
        ListedDamage{"description_of_another_font", "font/number_font.fnt", installed("font/standard_font.fnt")},
        ListedDamage{"world_map_with_a_layer_flipped", "_tmx/stage_select_test3.tmx", withALayerFlipped}),
    [](const testing::TestParamInfo<ListedDamage>& info) { return std::string(info.param.name); });

class DeveloperLaunchTest : public GameScreenTest {
protected:
    static DeveloperLaunch launchWith(const std::vector<std::string>& arguments) {
        // Asked for before the arguments are dispatched, because they arrive by a signal. value()
        // right afterwards relies on the dispatch having settled the launch before it returns.
        const auto launch = DeveloperLaunch::getTestEvent();
        NativeApplication::current().sigInvoke.dispatch(arguments);
        return launch.value();
    }

    LogCapture log;
};

TEST_F(DeveloperLaunchTest, TakesOnlyAPlainFileNameForAMapTest) {
    // A slash or a backslash anywhere is refused, even where the path would lead to a directory
    // below and not above.
    for (const char* name : {"../userData", "maps/a.event", "a\\b.event"})
        EXPECT_FALSE(launchWith({name, "1"}).isTest());
    // A map without a stage number is no test either.
    EXPECT_FALSE(launchWith({"stage1_1.event"}).isTest());

    // Arguments after the second are ignored.
    EXPECT_EQ(launchWith({"stage1_1.event", "12", "more"}).testEvent.value().stageId, 12);
    // "1x" is not read as 1: a text that is not wholly a number gives stage 0. The launch still
    // counts as a test, and the screen shows the argument as it was typed.
    EXPECT_EQ(launchWith({"test.stage", "1x"}).testEvent.value().stageId, 0);
    EXPECT_TRUE(phone().shows("@Testtest.stage 1x"));
    EXPECT_TRUE(launchWith({"battle_test"}).isTest());
}

}  // namespace game
