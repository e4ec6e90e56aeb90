#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/io/Files.h"

namespace platform {

/// The install's list of its own files, with the digest of each, which the baker writes beside them: a start tells by
/// it a damaged or half-copied install from a sound one, whatever kind of file was hurt.
struct InstalledFiles {
    InstalledFiles() = delete;

    static constexpr std::string_view LIST = "contents.sha256";

    /// One line a file, in the order of the paths: the SHA-256 digest in hex, two spaces and the path below the
    /// install, as `sha256sum` writes them.
    static std::string list(const std::map<std::string, std::string>& digestsByPath);
    /// Throws an IoError that names each file that is missing, cannot be read or is not as it was installed, or the
    /// list itself. Needs nothing of the run, so that it can be done off the frame loop.
    static void check(const FilePath& directory);
};

}  // namespace platform
