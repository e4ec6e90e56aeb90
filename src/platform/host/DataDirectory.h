#pragma once

#include <utility>

#include "platform/io/FileDescriptor.h"

namespace platform {

/// Keeps a data directory to one copy of the game, for as long as it lives.
class DataDirectory {
public:
    /// Makes it if need be. Throws a plain message when it cannot, or when another copy holds it.
    explicit DataDirectory(const FilePath& path);

    /// `velquin` in the XDG data directory.
    static FilePath standardPath();
    /// `velquin` in the XDG cache directory, for what the game can make anew: empty without a home directory.
    static FilePath cachePath();

private:
    DataDirectory(const FilePath& path, const std::pair<FilePath, int>& lock);

    FileDescriptor _lock;
};

}  // namespace platform
