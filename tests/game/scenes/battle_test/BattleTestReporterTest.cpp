/*
 * Checks the report folder that `BattleTestReporter` writes: the page, the framework files beside
 * it and what a second output does to a folder that is already there.
 */
#include "game/scenes/battle_test/BattleTestReporter.h"

#include "support/RunTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class BattleTestReporterTest : public platform::RunTest {
protected:
    // Read from disk on each call, so it gives the page as the latest `outputToFile` left it.
    static std::string page() { return platform::Files::readText(BattleTestReporter::folder() / "report.html"); }
};

TEST_F(BattleTestReporterTest, APageLoadsTheFrameworkFromBesideItselfWithItsScriptLibraryFirst) {
    BattleTestReporter().outputToFile();
    const std::string text = page();
    EXPECT_THAT(text, HasSubstr(R"(<link href="bootstrap.min.css" rel="stylesheet">)"));
    const std::size_t library = text.find(R"(<script src="jquery.min.js"></script>)");
    const std::size_t framework = text.find(R"(<script src="bootstrap.min.js"></script>)");
    ASSERT_NE(library, std::string::npos);
    EXPECT_NE(framework, std::string::npos);
    // Bootstrap's script expects jQuery to be defined when it loads, so the order of the two tags
    // matters.
    EXPECT_LT(library, framework);
    // Rules out absolute and protocol-relative addresses, so the page needs no network. A line
    // comment in an inline script would fail this too.
    EXPECT_THAT(text, Not(HasSubstr("//")));
    // The files are the packaged framework's own, in a release that knows the page's panels.
    const platform::FilePath folder = BattleTestReporter::folder();
    EXPECT_THAT(platform::Files::readText(folder / "bootstrap.min.css"), HasSubstr(".panel-collapse"));
    EXPECT_THAT(platform::Files::readText(folder / "bootstrap.min.js"), HasSubstr("data-toggle=\"collapse\""));
    EXPECT_THAT(platform::Files::readText(folder / "jquery.min.js"), HasSubstr("jQuery v"));
}

TEST_F(BattleTestReporterTest, AnExistingFolderIsGivenNoFilesEvenWhenOneIsMissing) {
    BattleTestReporter().outputToFile();
    const platform::FilePath folder = BattleTestReporter::folder();
    platform::Files::remove(folder / "bootstrap.min.css");
    // With one file removed and the other replaced by a marker, the test notices both a refill and
    // an overwrite.
    platform::Files::writeText(folder / "bootstrap.min.js", "kept");

    BattleTestReporter second;
    // Makes the second page differ from the first, so the last check proves that the page itself
    // is written again while its neighbors are left alone.
    second.log.canceled = true;
    second.outputToFile();

    EXPECT_FALSE(platform::Files::exists(folder / "bootstrap.min.css"));
    EXPECT_EQ(platform::Files::readText(folder / "bootstrap.min.js"), "kept");
    EXPECT_THAT(page(), HasSubstr("途中キャンセル"));
}

}  // namespace
}  // namespace game
