#pragma once

#include <optional>

#include "orvel/Prelude.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"

namespace orvel {

/// What a file of the cache holds: a date, then a value.
struct DatedFile {
    Millis date = 0;
    Json value;

    static FilePath directory() { return Files::userDirectory() / "cache"; }

    /// None when the file is missing or damaged.
    static std::optional<DatedFile> read(const FilePath& path);
    /// A file that cannot be written is done without.
    void write(const FilePath& path) const;
};

}  // namespace orvel
