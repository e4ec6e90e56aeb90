/*
 * Exercises the file layer: ranges and writes in place, names held inside their directory,
 * replacement that survives a failure, the lock on the data directory and the encrypted store.
 * Disk failures are staged through the fails hook of the Disk singleton, which is asked about each
 * operation by kind.
 */
#include "platform/io/Files.h"

#include "platform/core/Log.h"
#include "platform/host/DataDirectory.h"
#include "platform/io/EncryptedStore.h"
#include "support/RunTest.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using FilesTest = RunTest;

TEST_F(FilesTest, ReadsRangesAndWritesInPlace) {
    const FilePath file = Files::stored("/deep/names.dat");
    Files::writeText(file, "0123456789");
    Files::writeAt(file, 2, asBytes("ab"));

    EXPECT_EQ(Files::readText(file), "01ab456789");
    // A range is an offset and a length: 3 and 7 reach exactly the end of the ten bytes, 3 and 8
    // go one past it. With 1 and ~0ULL the sum wraps round to 0, so comparing the plain sum with
    // the size would not catch it.
    EXPECT_EQ(Files::readRange(file, 3, 7), toBytes("b456789"));
    EXPECT_THAT([&] { Files::readRange(file, 3, 8); }, ThrowsMessage<IoError>(HasSubstr("names.dat")));
    EXPECT_THROW(Files::readRange(file, 1, ~0ULL), IoError);
    EXPECT_THAT([] { Files::read(Files::stored("gone")); }, ThrowsMessage<IoError>(HasSubstr("gone")));
}

TEST_F(FilesTest, NamesCannotLeaveTheirDirectory) {
    // A leading slash means the given directory, not the root of the disk. Going up is allowed as
    // long as the name stays inside, so "a/../b" is "b", while "a/../../b" climbs one step too
    // far.
    EXPECT_EQ(Files::resolve("/data", "/a/../b"), "/data/b");
    for (const char* name : {"../b", "/../b", "a/../../b"}) EXPECT_THROW(Files::resolve("/data", name), ArgumentError);
}

TEST_F(FilesTest, APlainNameIsOneEntryOfAFolder) {
    for (const char* name : {"map1", "a..b", ".hidden", "名前"}) EXPECT_TRUE(Files::isPlainName(name)) << name;
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "../a", "a\nb", "a\x7F"})
        EXPECT_FALSE(Files::isPlainName(name)) << name;
}

TEST_F(FilesTest, AFailedReplacementKeepsTheOldContent) {
    const FilePath file = Files::stored("save");
    Files::replace(file, asBytes("old"));
    for (const FileOperation failing : {FileOperation::WRITE, FileOperation::MOVE}) {
        // Stops the replacement once at the write and once at the move. At either point the old
        // file must still be whole.
        single<Disk>().fails = [=](FileOperation operation, const FilePath&) { return operation == failing; };
        EXPECT_THROW(Files::replace(file, asBytes("new")), IoError);
        EXPECT_EQ(Files::readText(file), "old");
    }
    single<Disk>().fails = nullptr;
    Files::replace(file, asBytes("new"));
    EXPECT_EQ(Files::readText(file), "new");
    // The two failed attempts must leave no temporary file beside the save.
    EXPECT_THAT(Files::list(Files::storageDirectory()), testing::ElementsAre(file));
}

TEST_F(FilesTest, ASecondCopyIsRefusedTheDataDirectory) {
    std::optional<DataDirectory> first(Files::dataDirectory());
    EXPECT_THAT([] { DataDirectory{Files::dataDirectory()}; }, ThrowsMessage<Error>(HasSubstr("already running")));
    // The lock lasts as long as the object, so the directory can be taken again afterwards.
    first.reset();
    EXPECT_NO_THROW(DataDirectory{Files::dataDirectory()});
}

TEST_F(FilesTest, TheEncryptedStoreHidesItsItemsAndNoticesTampering) {
    const Bytes secret = toBytes("access-token-1234");
    EXPECT_EQ(EncryptedStore::getItem("login"), std::nullopt);
    EncryptedStore::setItem("login", secret);
    EXPECT_EQ(EncryptedStore::getItem("login"), secret);

    const FilePath key = Files::dataDirectory() / "keychain/key";
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(key).permissions(), perms::owner_read | perms::owner_write);

    const FilePath item = Files::list(key.parent_path()).front();
    const Bytes sealed = Files::read(item);
    EXPECT_THAT(std::string(asText(sealed)), testing::Not(HasSubstr("token")));
    const LogCapture quiet;
    // Flips one bit in each byte in turn, so no part of the file may lie outside the check. A
    // changed item reads like a missing one, and never gives wrong bytes.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        changed[i] ^= 1;
        Files::write(item, changed);
        EXPECT_EQ(EncryptedStore::getItem("login"), std::nullopt) << "byte " << i;
    }
}

}  // namespace
}  // namespace platform
