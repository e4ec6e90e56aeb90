/*
 * Checks, makes and narrows folders and files through POSIX calls, so that other users can neither
 * read nor replace what is in them. One check walks from a folder up to the root and changes
 * nothing. Opening a folder first makes its missing parents, then works through descriptors, so
 * that what is checked is what is changed and handed back. Failures end in an IoError, except when
 * narrowing a single file, which answers false.
 */
#include "server/OwnFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace server {
namespace {

constexpr mode_t OWN_FOLDER = S_IRWXU;

[[noreturn]] void refuse(const FilePath& path, std::string_view what, std::string_view why) {
    throw IoError(fmt::format("{}, {}, {}", what, path.string(), why));
}

}  // namespace

void refuseSharedFolder(const FilePath& folder, std::string_view what) {
    FilePath there = std::filesystem::absolute(folder);
    // Noted before the climb to the nearest folder that exists, since the sticky rule below
    // differs for a folder that is already there.
    const bool isMade = std::filesystem::exists(there);
    while (!std::filesystem::exists(there)) there = there.parent_path();
    // With links resolved, the parents walked are those that really hold the folder.
    there = std::filesystem::canonical(there);
    for (FilePath place = there;; place = place.parent_path()) {
        struct stat found{};
        if (::stat(place.c_str(), &found) != 0)
            refuse(place, what, fmt::format("cannot be looked at ({})", std::strerror(errno)));
        if (found.st_uid != ::geteuid() && found.st_uid != 0) {
            refuse(place, what,
                   fmt::format("belongs to another user ({}), who could put files of their own in the place of the "
                               "server's: choose a folder of the server's user",
                               found.st_uid));
        }
        const bool isOpen =
            (found.st_mode & S_IWOTH) != 0 || ((found.st_mode & S_IWGRP) != 0 && found.st_gid != ::getegid());
        // A sticky folder keeps others from moving what is ours, but not from planting names beside it.
        const bool isOwnFolder = isMade && place == there;
        // With /tmp at mode 1777, a folder yet to be made in it passes, but /tmp itself as the
        // folder is refused.
        if (isOpen && (isOwnFolder || (found.st_mode & S_ISVTX) == 0)) {
            refuse(place, what,
                   "may be written into by other users, who could put files of their own in the place of the "
                   "server's: choose a folder that only the server's user may write into");
        }
        // The root is its own parent, so without this the walk would never end.
        if (place == place.root_path()) return;
    }
}

void makeOwnFolders(const FilePath& folder) {
    std::vector<FilePath> missing;
    // A relative path such as a/b runs out at an empty name, an absolute one at the root.
    for (FilePath place = folder; !place.empty() && place != place.root_path(); place = place.parent_path()) {
        struct stat found{};
        if (::stat(place.c_str(), &found) == 0) break;
        missing.push_back(place);
    }
    for (auto place = missing.rbegin(); place != missing.rend(); ++place) {
        // EEXIST is no failure: another process may have made the folder since the look above.
        if (::mkdir(place->c_str(), OWN_FOLDER) != 0 && errno != EEXIST)
            throw IoError(fmt::format("{}: cannot make the folder ({})", place->string(), std::strerror(errno)));
    }
}

int openOwnFolder(const FilePath& path, std::string_view what) {
    const FilePath parent = path.has_parent_path() ? path.parent_path() : ".";
    makeOwnFolders(parent);
    // Its parent is the operator's to choose, links and all; the folder itself is looked at without following one.
    const int above = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (above < 0) refuse(path, what, fmt::format("cannot be reached ({})", std::strerror(errno)));
    const std::string name = path.filename().string();
    const bool isMade = ::mkdirat(above, name.c_str(), OWN_FOLDER) == 0;
    // Kept at once, as the next call may overwrite errno.
    const int made = errno;
    const int folder = ::openat(above, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int opened = errno;
    struct stat found{};
    const bool isLink =
        folder < 0 && ::fstatat(above, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(found.st_mode);
    ::close(above);
    if (isLink) refuse(path, what, "is a link, which is never followed: remove it");
    if (folder < 0 && opened == ENOTDIR) refuse(path, what, "is no folder: remove it");
    if (folder < 0) {
        // Where making failed for want of permission, opening then says only that nothing is
        // there, so the first error is the one told.
        refuse(path, what,
               fmt::format("cannot be made ({})", std::strerror(!isMade && made != EEXIST ? made : opened)));
    }
    if (::fstat(folder, &found) != 0 || found.st_uid != ::geteuid()) {
        ::close(folder);
        refuse(path, what,
               fmt::format("belongs to another user ({}), and is left alone: remove it, or run as its owner",
                           found.st_uid));
    }
    // Compares the special bits too, so 02700 is also set back to 0700.
    if ((found.st_mode & 07777) != OWN_FOLDER && ::fchmod(folder, OWN_FOLDER) != 0) {
        const int failed = errno;
        ::close(folder);
        refuse(path, what, fmt::format("cannot be closed to other users ({})", std::strerror(failed)));
    }
    // The caller owns the descriptor and must close it.
    return folder;
}

bool keepToOwner(const FilePath& file) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int opened = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) return false;
    struct stat found{};
    const bool isOpen = ::fstat(opened, &found) == 0 && S_ISREG(found.st_mode) && found.st_uid == ::geteuid() &&
                        (found.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    // Only the owner's bits stay: 0644 becomes 0600.
    const bool isChanged = isOpen && ::fchmod(opened, found.st_mode & S_IRWXU) == 0;
    ::close(opened);
    return isChanged;
}

}  // namespace server
