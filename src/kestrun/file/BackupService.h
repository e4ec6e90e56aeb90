#pragma once

#include <optional>

#include "kestrun/Prelude.h"
#include "platform/io/Files.h"

namespace kestrun {

/// Keeps generations of a file beside it: "name.bak1" is the newest. A missing generation is skipped.
struct BackupService {
    BackupService() = delete;

    /// Copies each generation over the next older one, and the file over the first.
    static void backup(const FilePath& file, int generations = 1);
    /// The other way round; the oldest generation stays.
    static void restore(const FilePath& file, int generations = 1);
    /// The newest generation that is not empty.
    static std::optional<FilePath> getBackupFile(const FilePath& file, int generations = 1);
};

}  // namespace kestrun
