/*
 * Runs the plain file step through the whole baker, twice on the same output folder. The first run
 * must install the report resources from the system's packages and list them with their digests;
 * the second must make again just the one copy that was damaged in between. The packages have to
 * be present on the machine that runs the test.
 */
#include "bake/plain/PlainFileStep.h"

#include "bake/BakeFixture.h"
#include "bake/core/Baker.h"

#include <gmock/gmock.h>

#include "platform/io/InstalledFiles.h"

namespace bake {
namespace {

using PlainFileStepTest = BakeFixture;

TEST_F(PlainFileStepTest, InstallsTheReportsFrameworkFromItsPackagesAndListsIt) {
    put("battle_test/enemies.csv", "id\n1\n");
    const std::vector<Step> steps = {{"plain", planPlainFiles, "1"}};
    const BakeOptions options = {root / "content", root / "out", root / "sheets"};
    const BakeReport first = bakeContent(steps, options);
    EXPECT_THAT(first.errors, testing::IsEmpty());
    EXPECT_EQ(first.baked, 4);

    const std::string list = Files::readText(options.out / platform::InstalledFiles::LIST);
    for (const auto& [system, installed] : REPORT_RESOURCES) {
        const std::string bytes = Files::readText(system);
        EXPECT_EQ(Files::readText(options.out / installed), bytes) << installed;
        EXPECT_THAT(list, testing::HasSubstr(fmt::format("{}  {}\n", digestOf(bytes), installed)));
    }
    // The check reads the files as they were installed, so it has to come before the damage below.
    EXPECT_NO_THROW(platform::InstalledFiles::check(options.out));

    // A damaged copy is made again from the package.
    replaceFile(options.out / REPORT_RESOURCES[0].second, "spoilt");
    const BakeReport second = bakeContent(steps, options);
    // Four files were made at first; one is now made again, and the other three are left as they
    // are.
    EXPECT_EQ(second.baked, 1);
    EXPECT_EQ(second.upToDate, 3);
    EXPECT_EQ(Files::readText(options.out / REPORT_RESOURCES[0].second), Files::readText(REPORT_RESOURCES[0].first));
}

}  // namespace
}  // namespace bake
