#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bytes.h"

namespace platform {

using FilePath = std::filesystem::path;

enum class FileOperation { READ, WRITE, COPY, MOVE, REMOVE };

/// The device's files. Whatever fails throws an IoError that names the file; whatever writes makes the folders it
/// needs. The directories belong to the run; the operations also work outside one.
struct Files {
    Files() = delete;

    /// The baked content: `share/velquin` beside the program's `bin`.
    static FilePath installDirectory();
    /// Holds the three below. A run that was given none has a temporary one.
    static FilePath dataDirectory();
    /// Private to the app: the saves.
    static FilePath storageDirectory() { return dataDirectory() / "storage"; }
    /// The phone user's home, which holds the caches.
    static FilePath userDirectory() { return dataDirectory() / "home"; }
    static FilePath documentsDirectory() { return userDirectory() / "Documents"; }

    /// `name` below `directory`. A leading slash is ignored; a name that leads outside throws an ArgumentError.
    static FilePath resolve(const FilePath& directory, std::string_view name);
    static FilePath installed(std::string_view name) { return resolve(installDirectory(), name); }
    static FilePath stored(std::string_view name) { return resolve(storageDirectory(), name); }
    /// Whether `name` names one entry of a folder: no separator, no control character, neither "." nor "..".
    static bool isPlainName(std::string_view name);

    static bool exists(const FilePath& path);
    /// 0 when there is no such file.
    static std::uint64_t size(const FilePath& path);
    /// A folder's entries by name; none when it is missing.
    static std::vector<FilePath> list(const FilePath& directory);
    /// Bytes free in the storage directory, or -1 when that is unknown.
    static std::int64_t freeSpace();

    static Bytes read(const FilePath& path);
    static std::string readText(const FilePath& path);
    /// Exactly `length` bytes: a range that the file does not hold is an error.
    static Bytes readRange(const FilePath& path, std::uint64_t offset, std::uint64_t length);

    /// Creates or empties the file and flushes it to the disk.
    static void write(const FilePath& path, ByteView bytes);
    static void writeText(const FilePath& path, std::string_view text) { write(path, asBytes(text)); }
    /// In place: the rest of the file stays.
    static void writeAt(const FilePath& path, std::uint64_t offset, ByteView bytes);
    /// All or nothing, by way of a temporary file.
    static void replace(const FilePath& path, ByteView bytes);
    /// Both replace what is at `to`, and flush.
    static void copy(const FilePath& from, const FilePath& to);
    static void move(const FilePath& from, const FilePath& to);
    /// A file, or a folder with all in it. What is missing is no error.
    static void remove(const FilePath& path);
};

/// A fresh directory that is removed with this object.
class TemporaryDirectory {
public:
    /// In `parent`, or in the system's temporary folder when none is given.
    explicit TemporaryDirectory(const FilePath& parent = {});
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const FilePath& path() const { return _path; }

private:
    FilePath _path;
};

/// Where a run's files lie and how its disk behaves: `single<Disk>()`, set by the host and by tests.
struct Disk {
    /// Empty for the defaults.
    FilePath installDirectory;
    FilePath dataDirectory;
    /// Asked before every operation, with the file that is read or changed; true makes it fail.
    /// A write that fails this way leaves half of its bytes behind, as a full disk would.
    std::function<bool(FileOperation, const FilePath&)> fails;
    std::optional<std::int64_t> freeSpace;
    /// Off for a temporary data directory, which is not worth the wait.
    bool flushes = true;

    /// Stands in for a data directory that was not given.
    std::optional<TemporaryDirectory> temporary;
};

}  // namespace platform
