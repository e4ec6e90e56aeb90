// What the server makes on disk, and for whom: the database, its journals and the folder for uploads are its user's
// alone, and nothing that somebody else planted is followed.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "server/Backend.h"
#include "support/ServerProcess.h"
#include "support/TemporaryTmpdir.h"

namespace server {
namespace {

/// The permission bits of `path`, not following a link.
mode_t modeOf(const FilePath& path) {
    struct stat found{};
    return ::lstat(path.c_str(), &found) == 0 ? found.st_mode & 07777 : 0;
}

/// The process makes its files as a shell would, readable by all, while it lives.
class OpenUmask {
public:
    OpenUmask() : _was(::umask(S_IWGRP | S_IWOTH)) {}
    ~OpenUmask() { ::umask(_was); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t _was;
};

TEST(ServerFilesTest, TheDatabaseItsJournalsAndTheFoldersMadeForItAreTheUsersAlone) {
    const OpenUmask umask;
    const TemporaryDirectory files;
    const FilePath file = files.path() / "made" / "for it" / "server.db";
    const mode_t before = modeOf(files.path());
    Backend backend(file);
    for (const FilePath& folder : {files.path() / "made", files.path() / "made" / "for it"})
        EXPECT_EQ(modeOf(folder), 0700u) << folder;
    // The journal and its index are there while the database is open.
    for (const char* beside : {"", "-wal", "-shm"}) EXPECT_EQ(modeOf(file.string() + beside), 0600u) << beside;
    // A folder that was there is the operator's.
    EXPECT_EQ(modeOf(files.path()), before);
}

// Earlier versions made the database 0644, so that any local user could read every player's saves.
TEST(ServerFilesTest, ADatabaseThatOthersMayReadIsClosedToThemAndSaysSo) {
    const OpenUmask umask;
    const TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    {
        Database(file).execute("CREATE TABLE kept (x)");
    }
    ::chmod(file.c_str(), 0644);
    // A journal that a crash left behind.
    std::ofstream(file.string() + "-wal") << "";
    ::chmod((file.string() + "-wal").c_str(), 0664);

    const LogCapture log;
    Database again(file);
    EXPECT_EQ(again.value("SELECT count(*) FROM kept"), 0);
    for (const char* beside : {"", "-wal", "-shm"}) EXPECT_EQ(modeOf(file.string() + beside), 0600u) << beside;
    EXPECT_TRUE(log.contains("server.db: others may no longer read it, nor its journals")) << log.text;
}

// A folder that another user may write into lets them put a journal or a database of their own in place of the
// server's before it starts, or the whole folder in place of its own, and read every player's saves through it.
TEST(ServerFilesTest, ADatabaseIsNotOpenedWhereAnotherUserCouldPutFilesOfTheirOwnAndTheFolderIsNamed) {
    const TemporaryDirectory files;
    const auto folder = [&](const char* name, mode_t mode) {
        std::filesystem::create_directory(files.path() / name);
        ::chmod((files.path() / name).c_str(), mode);
        return files.path() / name;
    };
    const FilePath open = folder("open", 0777), shared = folder("shared", 01777), closed = folder("closed", 0700);
    std::filesystem::create_directory_symlink(open, closed / "link");
    const std::pair<FilePath, FilePath> refused[] = {
        {open / "server.db", open},
        {shared / "server.db", shared},
        // Links that the operator chose are followed, and the folder at their end is judged.
        {closed / "link" / "server.db", open},
        // Another user may put a folder of their own in place of this one, made for the server as it is.
        {open / "made" / "server.db", open},
    };
    for (const auto& [file, named] : refused) {
        SCOPED_TRACE(file);
        try {
            Backend backend(file);
            ADD_FAILURE() << "opened";
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(named.string() + ","));
        }
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // Below a folder that others may write into, but that keeps their files and ours apart, as /tmp does.
    std::filesystem::create_directory(shared / "ours");
    ::chmod((shared / "ours").c_str(), 0700);
    EXPECT_NO_THROW(Backend(shared / "ours" / "server.db"));
    EXPECT_NO_THROW(Backend(closed / "server.db"));
}

// Another user's folder, whatever its mode, is theirs to empty and fill.
TEST(ServerFilesTest, ADatabaseIsNotOpenedInAFolderOfAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
    const TemporaryDirectory files;
    const FilePath theirs = files.path() / "theirs";
    std::filesystem::create_directory(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    try {
        Backend backend(theirs / "server.db");
        ADD_FAILURE() << "opened";
    } catch (const IoError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("belongs to another user (65534)"));
    }
    EXPECT_FALSE(std::filesystem::exists(theirs / "server.db"));
}

/// The entries of `folder` whose names begin with `start`.
std::vector<FilePath> entriesOf(const FilePath& folder, std::string_view start) {
    std::vector<FilePath> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(start)) found.push_back(entry.path());
    }
    return found;
}

// Any local user may plant the shared temporary folder's names before the server starts.
TEST(ServerFilesTest, AServerInMemoryMakesAFreshFolderOfItsOwnAndRemovesItWhenItStops) {
    const TemporaryTmpdir temporary;
    const FilePath shared = temporary.path();
    std::filesystem::create_directory(shared / "theirs");
    ::chmod((shared / "theirs").c_str(), 0755);
    std::filesystem::create_directory_symlink(shared / "theirs", shared / "velquin-uploads");
    for (const int ending : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(ending);
        ServerProcess server(":memory:");
        const std::vector<FilePath> made = entriesOf(shared, "velquin-uploads-");
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(modeOf(made[0]), 0700u);
        EXPECT_TRUE(server.stop(ending));
        EXPECT_FALSE(std::filesystem::exists(made[0]));
    }
    EXPECT_EQ(modeOf(shared / "theirs"), 0755u);
    EXPECT_TRUE(std::filesystem::is_empty(shared / "theirs"));
}

// A link named `uploads` beside the database, to a folder elsewhere, would have the server close that folder and
// write into it.
TEST(ServerFilesTest, AServerDoesNotStartOnALinkWhereItsFolderForUploadsWouldBeAndSaysWhy) {
    const TemporaryDirectory files;
    std::filesystem::create_directory(files.path() / "elsewhere");
    ::chmod((files.path() / "elsewhere").c_str(), 0755);
    std::filesystem::create_directory_symlink(files.path() / "elsewhere", files.path() / "uploads");
    const std::string command =
        fmt::format("timeout 10 '{}' --port 0 --db '{}' 2>&1",
                    std::filesystem::read_symlink("/proc/self/exe").replace_filename("velquin-server").string(),
                    (files.path() / "server.db").string());
    FILE* const output = popen(command.c_str(), "r");
    std::string said;
    char bytes[512];
    for (std::size_t size = 0; (size = fread(bytes, 1, sizeof bytes, output)) > 0;) said.append(bytes, size);
    const int status = pclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(said, fmt::format("velquin-server: the folder for uploads, {}, is a link, which is never followed: "
                                "remove it\n",
                                (files.path() / "uploads").string()));
    EXPECT_EQ(modeOf(files.path() / "elsewhere"), 0755u);
}

}  // namespace
}  // namespace server
