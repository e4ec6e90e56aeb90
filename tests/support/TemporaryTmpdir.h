#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/io/Files.h"

namespace platform {

/// `TMPDIR` is a fresh folder while it lives, for this process and the programs that it starts: the system's
/// temporary folder, which every local user may write in, with nothing else in it.
class TemporaryTmpdir {
public:
    TemporaryTmpdir() {
        if (const char* was = std::getenv("TMPDIR")) _was = was;
        ::setenv("TMPDIR", files.path().c_str(), 1);
    }
    ~TemporaryTmpdir() {
        if (_was) {
            ::setenv("TMPDIR", _was->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    TemporaryTmpdir(const TemporaryTmpdir&) = delete;
    TemporaryTmpdir& operator=(const TemporaryTmpdir&) = delete;

    const FilePath& path() const { return files.path(); }

private:
    /// Made before `TMPDIR` is changed, in the folder that it named.
    const TemporaryDirectory files;
    std::optional<std::string> _was;
};

}  // namespace platform
