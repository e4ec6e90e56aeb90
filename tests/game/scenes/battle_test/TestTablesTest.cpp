/*
 * Checks how the battle runner's CSV tables are read. The first two tests hand rows to
 * `overrideEnemies` and read the slime back from the master data; the last two write files into a
 * temporary install folder and load them with `CsvLoader`. Those point `Disk` at the folder first,
 * because the loader finds its tables through it.
 */
#include "game/scenes/battle_test/TestTables.h"

#include "game/model/enemy/EnemyInfo.h"
#include "game/scenes/battle_test/CsvLoader.h"
#include "platform/io/Files.h"
#include "support/rules/RulesTest.h"

namespace game {
namespace {

class TestTablesTest : public RulesTest {
protected:
    static constexpr int SLIME = 1;

    /// The override table, its three header rows and one row for the slime with these first cells.
    static std::vector<CsvLoader::Row> overrideOfSlime(const std::string& id, const std::string& exp) {
        // The row has its full width of 38 cells; those not filled here stay empty.
        CsvLoader::Row row(38);
        row[0] = id;
        row[1] = "スライム";
        row[2] = "slime";
        row[3] = exp;
        return {{}, {}, {}, row};
    }
};

TEST_F(TestTablesTest, ANumberCellIsReadAsAWholeAndAnyOtherCellReadsZero) {
    const std::pair<std::string, int> cases[] = {
        {"12", 12}, {"-3", -3}, {"+4", 4},  {"12.9", 12}, {"-3.9", -3}, {"", 0},    {"12abc", 0},
        {"1e2", 0}, {" 12", 0}, {"12 ", 0}, {"0x10", 0},  {"inf", 0},   {"+-3", 0}, {".", 0},
    };
    // The cell has to be a number from end to end: a single space or letter makes it 0. A fraction
    // is cut toward zero, so -3.9 gives -3 and not -4.
    for (const auto& [cell, exp] : cases) {
        overrideEnemies(overrideOfSlime(std::to_string(SLIME), cell));
        EXPECT_EQ($master().getEnemyById(SLIME)->exp, exp) << '"' << cell << '"';
    }
}

TEST_F(TestTablesTest, ARowWhoseIdIsNoNumberChangesNoEnemy) {
    for (const std::string id : {"1abc", " 1", "1e0"}) {
        overrideEnemies(overrideOfSlime(id, "99"));
        // 3 is the slime's own value. A reader that took the leading digits of "1abc" would match
        // the slime and give 99.
        EXPECT_EQ($master().getEnemyById(SLIME)->exp, 3) << '"' << id << '"';
    }
    overrideEnemies(overrideOfSlime("1.0", "99"));
    EXPECT_EQ($master().getEnemyById(SLIME)->exp, 99) << "a fraction is cut";
}

TEST_F(TestTablesTest, ATableOfBytesThatAreNoTextIsRefusedByItsPath) {
    const TemporaryDirectory install;
    single<Disk>().installDirectory = install.path();
    std::filesystem::create_directory(install.path() / "battle_test");
    // A table may not end partway through a multi-byte letter, and the byte 0xFF occurs in no
    // valid UTF-8 text.
    const std::pair<const char*, Bytes> tables[] = {
        {"zeros", Bytes(32, 0)},
        {"cut inside a letter", Bytes{0xE3, 0x82, 0xB9, 0xE3, 0x83}},
        {"a stray byte", Bytes{'1', ',', 0xFF, '\r'}},
    };
    for (const auto& [what, bytes] : tables) {
        Files::write(install.path() / "battle_test/MemberParty.csv", bytes);
        // The message has to hold the table's path, since that is how the reader of an alert
        // learns which file failed.
        EXPECT_THAT([] { CsvLoader::load("MemberParty"); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("battle_test/MemberParty.csv")))
            << what;
    }
}

TEST_F(TestTablesTest, ATableIsReadAsItStandsWithOrWithoutAFinalLineEnd) {
    const TemporaryDirectory install;
    single<Disk>().installDirectory = install.path();
    std::filesystem::create_directory(install.path() / "battle_test");
    using Rows = std::vector<CsvLoader::Row>;
    // A carriage return ends a row, so a final one leaves a last row of one empty cell, which
    // users of the rows have to expect. A final comma likewise leaves an empty cell, and a text
    // that ends in neither adds nothing.
    const std::pair<const char*, Rows> tables[] = {
        {"戦士,5\r", {{"戦士", "5"}, {""}}},
        {"戦士,5\r僧侶,", {{"戦士", "5"}, {"僧侶", ""}}},
        {"戦士,5", {{"戦士", "5"}}},
    };
    for (const auto& [text, rows] : tables) {
        Files::writeText(install.path() / "battle_test/MemberParty.csv", text);
        EXPECT_EQ(CsvLoader::load("MemberParty"), rows) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace game
