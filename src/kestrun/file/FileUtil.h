#pragma once

#include <optional>
#include <string_view>

#include "kestrun/Prelude.h"
#include "platform/core/JsonFwd.h"
#include "platform/io/Files.h"

namespace kestrun {

/// Small files that hold one value each, with that many backup generations beside them.
/// A read never throws: it falls back to the newest backup, and tells the player when it had to or could not.
/// A write that fails throws, and leaves the file as it was.
struct FileUtil {
    FileUtil() = delete;

    // In the documents directory.
    static void write(std::string_view name, const Json& value, int generations = 0);
    static std::optional<Json> read(std::string_view name, int generations = 0);
    /// The backups stay.
    static void remove(std::string_view name);

    // In the caches directory.
    static void writeToCache(std::string_view name, const Json& value, int generations = 0);
    static std::optional<Json> readFromCache(std::string_view name, int generations = 0);
    static void removeFromCache(std::string_view name);

    static void writeToFile(const FilePath& file, const Json& value, int generations = 0);
    static std::optional<Json> readFromFile(const FilePath& file, int generations = 0);
};

}  // namespace kestrun
