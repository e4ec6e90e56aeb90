/*
 * Bakes a tiny content tree with two made-up steps and checks which jobs run again, what is left
 * in the output directory and what is reported. The steps differ in what they depend on: a note
 * job reads its file and the footer, the count job only the list of names. The expected numbers of
 * jobs follow from that.
 */
#include "bake/core/Baker.h"

#include "bake/BakeFixture.h"
#include "platform/io/InstalledFiles.h"

namespace bake {
namespace {

/// Copies each note, followed by the footer when there is one.
std::vector<Job> planNotes(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("notes", ".txt")) {
        jobs.push_back({stemOf(path), [path](JobContext& job) {
                            const SourceLine line = job.lines(path).front();
                            // Called only for its failure: text that is no whole number ends the
                            // job with an error that names the file and line.
                            line.integer(line.text);
                            // Asking for the footer makes even its absence an input, so a footer
                            // that appears later bakes every note again.
                            job.write(stemOf(path), line.text + (job.exists("footer") ? job.read("footer") : ""));
                        }});
    }
    return jobs;
}

std::vector<Job> planCount(Sources&) {
    return {{"all", [](JobContext& job) { job.write("count", std::to_string(job.list("notes").size())); }}};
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

    // The last field is the step's version; changing it runs that step's jobs again.
    std::vector<Step> steps = {{"notes", planNotes, "1"}, {"count", planCount, "1"}};
    BakeOptions options = {root / "content", root / "out", root / "sheets"};
};

TEST_F(BakerTest, RunsExactlyTheJobsWhoseInputsCodeOrOutputsChanged) {
    // Three jobs: notes a and b, and the count. Writing the same text again then runs none.
    EXPECT_EQ(bake().baked, 3);
    put("notes/a.txt", "1");
    EXPECT_EQ(bake().baked, 0);

    put("notes/a.txt", "7");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(output("a"), "7");

    put("footer", "!");
    EXPECT_EQ(bake().baked, 2);
    EXPECT_EQ(output("b"), "2!");

    // The new note runs, and so does the count, whose list has grown from 2 names to 3.
    put("notes/c.txt", "3");
    EXPECT_EQ(bake().baked, 2);
    EXPECT_EQ(output("count"), "3");

    steps[1].version = "2";
    EXPECT_EQ(bake().baked, 1);

    // An output altered from outside is made anew; it is "7!" because the footer is still there.
    replaceFile(options.out / "a", "spoilt");
    EXPECT_EQ(bake().baked, 1);
    EXPECT_EQ(output("a"), "7!");
}

TEST_F(BakerTest, RemovesItsOwnStaleOutputsAndNothingElse) {
    bake();
    replaceFile(options.out / "foreign", "mine");
    remove(root / "content/notes/a.txt");
    // Only the count is selected, so b keeps "2" although its note now says 5, while the output of
    // the deleted note goes all the same.
    options.only = "count/*";
    put("notes/b.txt", "5");
    bake();
    EXPECT_EQ(output("a"), "none");
    EXPECT_EQ(output("b"), "2");
    EXPECT_EQ(output("foreign"), "mine");
}

TEST_F(BakerTest, ListsEveryFileOfTheInstallWithItsDigestAfterEachBake) {
    bake();
    EXPECT_EQ(output(std::string(platform::InstalledFiles::LIST)),
              fmt::format("{}  a\n{}  b\n{}  count\n", digestOf("1"), digestOf("2"), digestOf("2")));
    // A bake of one job lists the files of the others too, and no longer lists what it removed.
    remove(root / "content/notes/a.txt");
    options.only = "notes/*";
    bake();
    EXPECT_EQ(output(std::string(platform::InstalledFiles::LIST)),
              fmt::format("{}  b\n{}  count\n", digestOf("2"), digestOf("2")));
    EXPECT_NO_THROW(platform::InstalledFiles::check(options.out));
}

TEST_F(BakerTest, AFaultIsReportedOnEveryBakeAndStopsNoOtherJob) {
    bake();
    put("notes/a.txt", "seven");
    put("notes/b.txt", "8");
    const std::vector<std::string> expected = {"content/notes/a.txt:1: \"seven\" is not a whole number"};
    // The second bake must repeat the error though nothing has changed since; a keeps the output
    // of its last good bake.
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
    // The results for b and the first count are both "2" and share this cached file. With it
    // spoilt, a changed and the count now 3, nothing can be taken, and b is baked anew.
    replaceFile(root / "cache/files" / digestOf("2"), "spoilt");
    put("notes/c.txt", "3");
    EXPECT_EQ(bake().fromCache, 0);
    EXPECT_EQ(output("b"), "2");

    options.out = root / "third";
    put("notes/a.txt", "1");
    // All four are known by now: a from the first tree, and b, c and the count of 3 from the
    // second.
    EXPECT_EQ(bake().fromCache, 4);
    EXPECT_EQ(output("a"), "1");
}

}  // namespace
}  // namespace bake
