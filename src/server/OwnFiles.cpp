#include "server/OwnFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace server {
namespace {

constexpr mode_t OWN_FOLDER = S_IRWXU;

[[noreturn]] void refuse(const FilePath& path, std::string_view what, std::string_view why) {
    throw IoError(fmt::format("{}, {}, {}", what, path.string(), why));
}

}  // namespace

void makeOwnFolders(const FilePath& folder) {
    std::vector<FilePath> missing;
    for (FilePath place = folder; !place.empty() && place != place.root_path(); place = place.parent_path()) {
        struct stat found{};
        if (::stat(place.c_str(), &found) == 0) break;
        missing.push_back(place);
    }
    for (auto place = missing.rbegin(); place != missing.rend(); ++place) {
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
        refuse(path, what,
               fmt::format("cannot be made ({})", std::strerror(!isMade && made != EEXIST ? made : opened)));
    }
    if (::fstat(folder, &found) != 0 || found.st_uid != ::geteuid()) {
        ::close(folder);
        refuse(path, what,
               fmt::format("belongs to another user ({}), and is left alone: remove it, or run as its owner",
                           found.st_uid));
    }
    if ((found.st_mode & 07777) != OWN_FOLDER && ::fchmod(folder, OWN_FOLDER) != 0) {
        const int failed = errno;
        ::close(folder);
        refuse(path, what, fmt::format("cannot be closed to other users ({})", std::strerror(failed)));
    }
    return folder;
}

bool keepToOwner(const FilePath& file) {
    const int opened = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) return false;
    struct stat found{};
    const bool isOpen = ::fstat(opened, &found) == 0 && S_ISREG(found.st_mode) && found.st_uid == ::geteuid() &&
                        (found.st_mode & (S_IRWXG | S_IRWXO)) != 0;
    const bool isChanged = isOpen && ::fchmod(opened, found.st_mode & S_IRWXU) == 0;
    ::close(opened);
    return isChanged;
}

}  // namespace server
