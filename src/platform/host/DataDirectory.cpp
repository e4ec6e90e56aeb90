#include "platform/host/DataDirectory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/Error.h"

namespace platform {
namespace {

FilePath prepareLockFile(const FilePath& directory) {
    std::error_code error;
    if (std::filesystem::create_directories(directory, error)) {
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all, error);
    }
    if (error)
        throw IoError(fmt::format("{}: cannot make the data directory ({})", directory.string(), error.message()));
    return directory / "lock";
}

/// A directory that cannot be written is still played, from the saves that it holds; it is then locked as itself.
std::pair<FilePath, int> lockOf(const FilePath& directory) {
    const FilePath file = prepareLockFile(directory);
    if (::access(directory.c_str(), W_OK) == 0) return {file, O_RDWR | O_CREAT};
    return {directory, O_RDONLY | O_DIRECTORY};
}

/// A lock that cannot be opened (a folder or a file without permission in its place) says what the player can do.
FileDescriptor openLock(const std::pair<FilePath, int>& lock) {
    try {
        return FileDescriptor(lock.first, lock.second);
    } catch (const IoError& error) {
        throw Error(fmt::format("{}. Remove it, or give the game another --data-dir.", error.what()));
    }
}

}  // namespace

DataDirectory::DataDirectory(const FilePath& path) : DataDirectory(path, lockOf(path)) {}

DataDirectory::DataDirectory(const FilePath& path, const std::pair<FilePath, int>& lock) : _lock(openLock(lock)) {
    if (!_lock.tryLock()) {
        throw Error(fmt::format("The game is already running on {}. Close it, or give this copy another --data-dir.",
                                path.string()));
    }
}

FilePath DataDirectory::standardPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return FilePath(dataHome) / "velquin";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Error("There is no home directory to keep the saves in. Name a place with --data-dir.");
    return FilePath(home) / ".local/share/velquin";
}

FilePath DataDirectory::cachePath() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && *cacheHome == '/') return FilePath(cacheHome) / "velquin";
    const char* home = std::getenv("HOME");
    return home && *home ? FilePath(home) / ".cache/velquin" : FilePath();
}

}  // namespace platform
