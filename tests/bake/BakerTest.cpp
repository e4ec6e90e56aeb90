#include "bake/core/Baker.h"

#include "bake/BakeFixture.h"

#include <gmock/gmock.h>

#include "platform/io/InstalledFiles.h"

namespace bake {
namespace {

/// Copies each note, followed by the footer when there is one.
std::vector<Job> planNotes(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("notes", ".txt")) {
        jobs.push_back({stemOf(path), [path](JobContext& job) {
                            const SourceLine line = job.lines(path).front();
                            line.integer(line.text);
                            job.write(stemOf(path), line.text + (job.exists("footer") ? job.read("footer") : ""));
                        }});
    }
    return jobs;
}

std::vector<Job> planCount(Sources&) {
    return {{"all", [](JobContext& job) { job.write("count", std::to_string(job.list("notes").size())); }}};
}

/// Copies the file of the system that "outside" names, or says that there is none.
std::vector<Job> planOutside(Sources&) {
    return {{"copy", [](JobContext& job) {
                 const std::string& path = job.read("outside");
                 job.write("copy", job.exists(path) ? job.read(path) : "absent");
             }}};
}

class BakerTest : public BakeFixture {
protected:
    BakerTest() {
        put("notes/a.txt", "1");
        put("notes/b.txt", "2");
    }

    BakeReport bake() { return bakeContent(steps, options); }
    std::string output(const std::string& name) const {
        return exists(options.out / name) ? Files::readText(options.out / name) : "none";
    }

    std::vector<Step> steps = {{"notes", planNotes, "1"}, {"count", planCount, "1"}};
    BakeOptions options = {root / "content", root / "out", root / "sheets"};
};

TEST_F(BakerTest, RunsExactlyTheJobsWhoseInputsCodeOrOutputsChanged) {
    EXPECT_EQ(bake().baked, 3);
    put("notes/a.txt", "1");
    EXPECT_EQ(bake().baked, 0);

    put("notes/a.txt", "7");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(output("a"), "7");

    put("footer", "!");
    EXPECT_EQ(bake().baked, 2);
    EXPECT_EQ(output("b"), "2!");

    put("notes/c.txt", "3");
    EXPECT_EQ(bake().baked, 2);
    EXPECT_EQ(output("count"), "3");

    steps[1].version = "2";
    EXPECT_EQ(bake().baked, 1);

    replaceFile(options.out / "a", "spoilt");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(output("a"), "7!");
}

TEST_F(BakerTest, RemovesItsOwnStaleOutputsAndNothingElse) {
    bake();
    replaceFile(options.out / "foreign", "mine");
    remove(root / "content/notes/a.txt");
    options.only = "count/*";
    put("notes/b.txt", "5");
    bake();
    EXPECT_EQ(output("a"), "none");
    EXPECT_EQ(output("b"), "2");
    EXPECT_EQ(output("foreign"), "mine");
}

TEST_F(BakerTest, ListsEveryFileOfTheInstallWithItsDigestAfterEachBake) {
    bake();
    const std::string lines = fmt::format("{}  a\n{}  b\n{}  count\n", digestOf("1"), digestOf("2"), digestOf("2"));
    EXPECT_EQ(output(std::string(platform::InstalledFiles::LIST)), lines + "# " + digestOf(lines) + "\n");
    // A bake of one job lists the files of the others too, and no longer lists what it removed.
    remove(root / "content/notes/a.txt");
    options.only = "notes/*";
    bake();
    EXPECT_THAT(output(std::string(platform::InstalledFiles::LIST)),
                testing::StartsWith(fmt::format("{}  b\n{}  count\n#", digestOf("2"), digestOf("2"))));
    EXPECT_NO_THROW(platform::InstalledFiles::check(options.out));
}

TEST_F(BakerTest, AFaultIsReportedOnEveryBakeAndStopsNoOtherJob) {
    bake();
    put("notes/a.txt", "seven");
    put("notes/b.txt", "8");
    const std::vector<std::string> expected = {"content/notes/a.txt:1: \"seven\" is not a whole number"};
    EXPECT_EQ(bake().errors, expected);
    EXPECT_EQ(bake().errors, expected);
    EXPECT_EQ(output("a"), "1");
    EXPECT_EQ(output("b"), "8");
}

TEST_F(BakerTest, RefusesTwoJobsThatMakeOneFile) {
    put("notes/count.txt", "9");
    EXPECT_EQ(bake().errors, std::vector<std::string>{"count is made by both count/all and notes/count"});
}

TEST_F(BakerTest, AnotherTreeTakesOnlySoundMatchingResultsFromTheCache) {
    options.cache = root / "cache";
    bake();

    options.out = root / "second";
    put("notes/a.txt", "4");
    replaceFile(root / "cache/files" / digestOf("2"), "spoilt");
    put("notes/c.txt", "3");
    EXPECT_EQ(bake().fromCache, 0);
    EXPECT_EQ(output("b"), "2");

    options.out = root / "third";
    put("notes/a.txt", "1");
    EXPECT_EQ(bake().fromCache, 4);
    EXPECT_EQ(output("a"), "1");
}

TEST_F(BakerTest, AFileOfTheSystemIsAnInputLikeOneOfTheContent) {
    const std::filesystem::path system = root / "system/library.js";
    replaceFile(system, "v1");
    put("outside", system.string());
    steps = {{"outside", planOutside, "1"}};
    options.cache = root / "cache";
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(output("copy"), "v1");
    EXPECT_EQ(bake().upToDate, 1);

    // A newer package is copied again, and the older one comes back from the cache.
    replaceFile(system, "v2");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(output("copy"), "v2");
    replaceFile(system, "v1");
    EXPECT_EQ(bake().fromCache, 1);
    EXPECT_EQ(output("copy"), "v1");

    remove(system);
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(output("copy"), "absent");
}

}  // namespace
}  // namespace bake
