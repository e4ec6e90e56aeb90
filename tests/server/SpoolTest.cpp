// Bodies of requests kept in memory while short and on disk past that, within the bound of the disk.

#include <gmock/gmock.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/Spool.h"
#include "server/SpooledAnswer.h"
#include "support/TemporaryTmpdir.h"

namespace server {
namespace {

/// A spool in a fresh folder, and bodies for it.
struct SpoolTest : testing::Test {
    /// `size` bytes that differ from one place to the next, appended in pieces of 1000.
    Spool::Body bodyOf(std::size_t size, std::uint8_t seed = 1) {
        Spool::Body body;
        body.spoolTo(spool);
        for (std::size_t made = 0; made < size; made += 1000) {
            Bytes piece(std::min<std::size_t>(1000, size - made));
            for (std::size_t place = 0; place < piece.size(); ++place)
                piece[place] = static_cast<std::uint8_t>((made + place) * seed >> 3);
            if (body.append(piece.data(), piece.size()) != Spool::Full::NONE) ADD_FAILURE() << "refused at " << made;
            EXPECT_LE(body.heldBytes(), Spool::IN_MEMORY_BYTES) << "at " << made;
        }
        return body;
    }

    TemporaryDirectory files;
    FilePath folder = files.path() / "uploads";
    Spool spool{folder, 1 << 20, 0};
};

TEST_F(SpoolTest, KeepsAShortBodyInMemoryAndALongOneOnDiskUntilItIsTaken) {
    for (const std::size_t size :
         {std::size_t{1}, Spool::IN_MEMORY_BYTES, Spool::IN_MEMORY_BYTES + 1, std::size_t{600'000}}) {
        SCOPED_TRACE(size);
        Spool::Body body = bodyOf(size, 3);
        EXPECT_EQ(body.size(), size);
        EXPECT_EQ(spool.used(), size > Spool::IN_MEMORY_BYTES ? size : 0);
        // A body on disk has no name there.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        const Bytes whole = body.take();
        EXPECT_EQ(whole, bodyOf(size, 3).take());
        EXPECT_EQ(spool.used(), 0);
    }
}

/// What a body gives as it is sent, a piece at a time.
Bytes readBack(const Spool::Body& body) {
    Bytes whole, buffer;
    while (whole.size() < body.size()) {
        const std::span<const std::uint8_t> piece = body.piece(whole.size(), buffer);
        whole.insert(whole.end(), piece.begin(), piece.end());
    }
    return whole;
}

TEST_F(SpoolTest, LargeAnswersOfTheSameBytesShareOneFileUntilTheLastOfThemGoes) {
    // Readers of one block are answered while the first answers still wait for their readers, beside an answer of
    // as many bytes that differ from the block's in its last alone.
    const Bytes block = bodyOf(200'000, 5).take();
    const Bytes other = [&] {
        Bytes differing = block;
        differing.back() ^= 1;
        return differing;
    }();
    std::vector<Spool::Body> answers;
    for (const Bytes* whole : {&block, &block, &other, &block})
        answers.push_back(serving::SpooledAnswer::of(*whole, spool));
    EXPECT_EQ(spool.used(), 2 * block.size());
    for (std::size_t made = 0; made < answers.size(); ++made) {
        EXPECT_TRUE(answers[made].isOnDisk()) << made;
        EXPECT_EQ(readBack(answers[made]), made == 2 ? other : block) << made;
    }
    answers.erase(answers.begin(), answers.begin() + 2);
    EXPECT_EQ(spool.used(), 2 * block.size()) << "the block's last reader still reads it";
    answers.pop_back();
    EXPECT_EQ(spool.used(), block.size());
    answers.push_back(serving::SpooledAnswer::of(block, spool));
    EXPECT_EQ(spool.used(), 2 * block.size()) << "a block whose answers have all gone is written again";
    EXPECT_EQ(readBack(answers.back()), block);
    answers.clear();
    EXPECT_EQ(spool.used(), 0);
}

TEST_F(SpoolTest, RefusesABodyPastTheBoundAndKeepsNothingOfIt) {
    std::optional<Spool::Body> first = bodyOf(600'000);
    Spool::Body second;
    second.spoolTo(spool);
    const Bytes piece(100'000, 7);
    for (int made = 0; made < 4; ++made)
        EXPECT_EQ(second.append(piece.data(), piece.size()), Spool::Full::NONE) << made;
    EXPECT_EQ(second.append(piece.data(), piece.size()), Spool::Full::BOUND);
    EXPECT_EQ(second.size(), 0);
    EXPECT_EQ(spool.used(), 600'000);
    // Its room comes back as it goes.
    first.reset();
    EXPECT_EQ(spool.used(), 0);
    EXPECT_EQ(bodyOf(1 << 20).size(), 1 << 20);
}

// Uploads on their way leave the database its room on the disk: a write past that would fail the calls that store.
TEST_F(SpoolTest, RefusesABodyThatWouldLeaveTheDiskLessThanItKeepsFree) {
    const std::size_t free = std::filesystem::space(folder).available;
    const Bytes piece(Spool::IN_MEMORY_BYTES, 7);
    for (const auto& [keptFree, kept] :
         {std::pair{free + (std::size_t{1} << 30), false}, std::pair{std::size_t{0}, true}}) {
        SCOPED_TRACE(keptFree);
        Spool near(folder, std::size_t{1} << 30, keptFree);
        Spool::Body body;
        body.spoolTo(near);
        // A short body never meets the disk.
        ASSERT_EQ(body.append(piece.data(), piece.size()), Spool::Full::NONE);
        EXPECT_EQ(body.append(piece.data(), 1), kept ? Spool::Full::NONE : Spool::Full::DISK);
        EXPECT_EQ(body.size(), kept ? piece.size() + 1 : 0);
        EXPECT_EQ(near.used(), kept ? piece.size() + 1 : 0);
    }
}

TEST_F(SpoolTest, ClearsWhatAnEarlierProcessLeftAndKeepsItsFolderPrivate) {
    std::ofstream(folder / ".upload-x1Y2z3") << "left";
    std::ofstream(folder / "other") << "kept";
    const Spool again(folder, 1 << 20, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / ".upload-x1Y2z3"));
    EXPECT_TRUE(std::filesystem::exists(folder / "other"));
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
}

/// The permission bits of `path`, not following a link.
std::filesystem::perms modeOf(const FilePath& path) {
    return std::filesystem::symlink_status(path).permissions();
}

// Anybody on the machine may have planted what stands where the folder would be: it is never followed or changed.
TEST_F(SpoolTest, RefusesByNameALinkAFileOrAnotherUsersFolderWhereItsFolderWouldBe) {
    using std::filesystem::perms;
    const FilePath elsewhere = files.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::permissions(
        elsewhere, perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
    std::ofstream(elsewhere / ".upload-planted") << "theirs";
    const struct {
        const char* name;
        std::function<void(const FilePath&)> plant;
        const char* refusal;
    } planted[] = {
        {"link", [&](const FilePath& at) { std::filesystem::create_directory_symlink(elsewhere, at); },
         "is a link, which is never followed"},
        {"dangling", [&](const FilePath& at) { std::filesystem::create_symlink(files.path() / "none", at); },
         "is a link"},
        {"file", [](const FilePath& at) { std::ofstream(at) << "a file"; }, "is no folder"},
        // Only root may give a folder away; elsewhere the row is left out.
        {"theirs",
         [](const FilePath& at) {
             std::filesystem::create_directory(at);
             EXPECT_EQ(::chown(at.c_str(), 65534, 65534), 0);
         },
         "belongs to another user (65534)"},
    };
    for (const auto& [name, plant, refusal] : planted) {
        SCOPED_TRACE(name);
        if (std::string_view(name) == "theirs" && ::geteuid() != 0) continue;
        const FilePath at = files.path() / name / "uploads";
        std::filesystem::create_directory(at.parent_path());
        plant(at);
        const perms before = modeOf(at);
        try {
            const Spool spool(at, 1 << 20, 0);
            ADD_FAILURE() << "taken";
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("the folder for uploads, " + at.string() + ", " + refusal));
        }
        EXPECT_EQ(modeOf(at), before);
    }
    EXPECT_EQ(modeOf(elsewhere),
              perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
    EXPECT_TRUE(std::filesystem::exists(elsewhere / ".upload-planted"));
}

// Without a folder of its own, the system's temporary folder is shared with every local user.
TEST_F(SpoolTest, WithoutAFolderMakesAFreshOneOfItsOwnAndRemovesItWithWhatIsLeft) {
    const TemporaryTmpdir temporary;
    const FilePath shared = temporary.path();
    std::filesystem::create_directory(shared / "theirs");
    std::filesystem::create_directory_symlink(shared / "theirs", shared / "velquin-uploads");
    const auto sharedMode = modeOf(shared / "theirs");
    FilePath made;
    {
        Spool fresh({}, 1 << 20, 0);
        made = fresh.directory();
        EXPECT_EQ(made.parent_path(), shared);
        EXPECT_EQ(modeOf(made), std::filesystem::perms::owner_all);
        Spool::Body body;
        body.spoolTo(fresh);
        const Bytes piece(Spool::IN_MEMORY_BYTES + 1, 7);
        EXPECT_EQ(body.append(piece.data(), piece.size()), Spool::Full::NONE);
        EXPECT_EQ(fresh.used(), piece.size());
        std::ofstream(made / "left") << "left";
        // A second one beside it has a folder of its own.
        const Spool beside({}, 1 << 20, 0);
        EXPECT_NE(beside.directory(), made);
    }
    EXPECT_FALSE(std::filesystem::exists(made));
    EXPECT_EQ(modeOf(shared / "theirs"), sharedMode);
    EXPECT_TRUE(std::filesystem::is_symlink(shared / "velquin-uploads"));
    EXPECT_TRUE(std::filesystem::is_empty(shared / "theirs"));
}

// A disk that takes seconds to discard a large file's blocks as it closes, here each close held: the thread that lets
// a body or a shared answer go (a worker, or a connection's) does not wait for it, and every file is closed by the end.
TEST(SpoolClosingTest, TheThreadThatLetsABodyGoNeverWaitsForItsFileToClose) {
    const TemporaryDirectory files;
    std::mutex lock;
    std::condition_variable released;
    bool isHeld = true;
    std::vector<std::thread::id> closers;
    {
        Spool spool(files.path() / "uploads", 8 << 20, 0, [&](int file) {
            std::unique_lock locked(lock);
            // Bounded, so that a close on the thread that lets the body go fails the test rather than hangs it.
            released.wait_for(locked, std::chrono::seconds(10), [&] { return !isHeld; });
            closers.push_back(std::this_thread::get_id());
            ::close(file);
        });
        Spool::Body body;
        body.spoolTo(spool);
        const Bytes bytes(1 << 20, 'b');
        ASSERT_EQ(body.append(bytes.data(), bytes.size()), Spool::Full::NONE);
        ASSERT_TRUE(body.isOnDisk());
        body = Spool::Body();
        std::optional<Spool::Body> answer = spool.answerOf(Bytes(1 << 20, 'a'));
        ASSERT_TRUE(answer && answer->isOnDisk());
        answer.reset();
        {
            const std::scoped_lock locked(lock);
            EXPECT_THAT(closers, testing::IsEmpty()) << "a file was closed as its body went";
            isHeld = false;
        }
        released.notify_all();
    }
    EXPECT_EQ(closers.size(), 2);
    EXPECT_THAT(closers, testing::Not(testing::Contains(std::this_thread::get_id())));
}

// A close that waits for the disk, here held until the end, holds back the closing of no other file: one after another,
// the files of 500 cut uploads were still open seconds after their bodies had gone, their room not yet given back.
TEST(SpoolClosingTest, AFileThatTakesLongToCloseHoldsBackNoOther) {
    const TemporaryDirectory files;
    std::mutex lock;
    std::condition_variable changed;
    int held = 0, closed = 0;
    bool isReleased = false;
    {
        Spool spool(files.path() / "uploads", 64 << 20, 0, [&](int file) {
            std::unique_lock locked(lock);
            // The first is the slow one.
            if (held++ == 0) changed.wait_for(locked, std::chrono::seconds(20), [&] { return isReleased; });
            ::close(file);
            ++closed;
            changed.notify_all();
        });
        const Bytes bytes(1 << 20, 'b');
        for (int made = 0; made < Spool::CLOSERS; ++made) {
            Spool::Body body;
            body.spoolTo(spool);
            ASSERT_EQ(body.append(bytes.data(), bytes.size()), Spool::Full::NONE);
        }
        std::unique_lock locked(lock);
        // Bounded, so that closes made one after another fail the test rather than hang it.
        changed.wait_for(locked, std::chrono::seconds(10), [&] { return closed == Spool::CLOSERS - 1; });
        EXPECT_EQ(closed, Spool::CLOSERS - 1) << "the files after the slow one waited for it";
        isReleased = true;
        changed.notify_all();
    }
    EXPECT_EQ(closed, Spool::CLOSERS);
}

}  // namespace
}  // namespace server
