// Bodies of requests kept in memory while short and on disk past that, within the bound of the disk.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "server/Spool.h"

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

}  // namespace
}  // namespace server
