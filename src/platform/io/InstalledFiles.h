#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Files.h"

namespace platform {

/// The install's list of its own files, with the digest of each, which the baker writes beside them: a start tells by
/// it a damaged or half-copied install from a sound one, whatever kind of file was hurt. None of it needs the run, so
/// that it can be done off the frame loop.
struct InstalledFiles {
    InstalledFiles() = delete;

    static constexpr std::string_view LIST = "contents.sha256";

    struct Entry {
        std::string path;
        /// SHA-256, in lower-case hex.
        std::string digest;
    };

    /// One line a file, in the order of the paths: the digest, two spaces and the path below the install, as
    /// `sha256sum` writes them.
    static std::string list(const std::map<std::string, std::string>& digestsByPath);
    /// The list of the install in `directory`. Throws an IoError that names it when it is missing or damaged.
    static std::vector<Entry> read(const FilePath& directory);
    /// A line for each of the files that is missing, cannot be read or is not as it was installed.
    static std::vector<std::string> problemsWith(const FilePath& directory, std::span<const Entry> entries);
    /// Throws an IoError that names the files of the problems, the first few of many; does nothing for none.
    static void report(const std::vector<std::string>& problems);
    /// All three in turn.
    static void check(const FilePath& directory);
};

}  // namespace platform
