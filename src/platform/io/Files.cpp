/*
 * Carries out file operations through FileDescriptor and std::filesystem, turning error codes into
 * IoErrors that name the path. The run's `Disk` decides where the directories lie, whether an
 * operation is made to fail and whether writes are flushed; the operations look it up at each call
 * and accept that there is none. Writing in full, in place and by copy all share one helper, and
 * replacing a file is a write followed by a move.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Runtime.h"
#include "platform/io/FileDescriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

bool diskFails(FileOperation operation, const FilePath& path) {
    const Disk* disk = findSingle<Disk>();
    // `fails` is tested before the call because calling an empty std::function throws.
    return disk && disk->fails && disk->fails(operation, path);
}

IoError diskFailure(const FilePath& path) {
    return IoError(path.string() + ": the disk failed");
}

void checkDisk(FileOperation operation, const FilePath& path) {
    if (diskFails(operation, path)) throw diskFailure(path);
}

void checkFileError(const std::error_code& error, std::string_view verb, const FilePath& path) {
    if (error) throw IoError(fmt::format("{}: cannot {} it ({})", path.string(), verb, error.message()));
}

bool diskFlushes() {
    const Disk* disk = findSingle<Disk>();
    return !disk || disk->flushes;
}

FilePath folderOf(const FilePath& path) {
    // A bare file name has an empty parent, which cannot be opened or created as a folder, so the
    // current folder stands in.
    return path.has_parent_path() ? path.parent_path() : ".";
}

void makeFolderFor(const FilePath& path) {
    std::error_code error;
    fs::create_directories(folderOf(path), error);
    checkFileError(error, "make a folder for", path);
}

Bytes readWholeFile(const FilePath& path) {
    const FileDescriptor file(path, O_RDONLY);
    return file.read(0, file.size());
}

void writeToFile(FileOperation operation, const FilePath& path, int flags, std::uint64_t offset, ByteView bytes) {
    // Asked before anything is touched but thrown only after the partial write: of 7 bytes, 3 are
    // written. `flags` decides what becomes of old content: O_TRUNC empties the file first, 0
    // keeps what lies outside the written range.
    const bool fails = diskFails(operation, path);
    makeFolderFor(path);
    const FileDescriptor file(path, O_WRONLY | O_CREAT | flags);
    file.write(offset, fails ? bytes.first(bytes.size() / 2) : bytes);
    if (fails) throw diskFailure(path);
    if (diskFlushes()) file.flush();
}

}  // namespace

FilePath Files::installDirectory() {
    const Disk* disk = findSingle<Disk>();
    if (disk && !disk->installDirectory.empty()) return disk->installDirectory;
    // The link leads to the running program; the two steps up drop its name and its folder, so
    // /opt/app/bin/app gives /opt/app/share/velquin. Worked out once per process.
    static const FilePath besideProgram =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/velquin";
    return besideProgram;
}

FilePath Files::dataDirectory() {
    Disk& disk = single<Disk>();
    if (disk.dataDirectory.empty()) {
        // The directory object lives in `Disk`, so the folder lasts as long as that does, and
        // noting its path makes later calls return the same one.
        disk.dataDirectory = disk.temporary.emplace().path();
        disk.flushes = false;
    }
    return disk.dataDirectory;
}

FilePath Files::resolve(const FilePath& directory, std::string_view name) {
    // Normalising folds inner ".." steps, so only a name that climbs out still starts with one:
    // "a/../b" becomes "b", but "a/../../b" becomes "../b". A NUL is refused because system calls
    // would end the path there.
    const FilePath relative = FilePath(name).relative_path().lexically_normal();
    if (name.find('\0') != name.npos || (!relative.empty() && *relative.begin() == "..")) {
        throw ArgumentError(fmt::format("{}: lies outside {}", name, directory.string()));
    }
    return directory / relative;
}

bool Files::isPlainName(std::string_view name) {
    // Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, do not count as negative and thus
    // as control characters.
    const auto isForbidden = [](unsigned char byte) {
        return byte == '/' || byte == '\\' || byte < ' ' || byte == 0x7F;
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool Files::exists(const FilePath& path) {
    // With an error code given, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code error;
    return fs::exists(path, error);
}

std::uint64_t Files::size(const FilePath& path) {
    std::error_code error;
    const std::uint64_t bytes = fs::file_size(path, error);
    return error ? 0 : bytes;
}

std::vector<FilePath> Files::list(const FilePath& directory) {
    if (!exists(directory)) return {};
    std::error_code error;
    std::vector<FilePath> entries(fs::directory_iterator(directory, error), fs::directory_iterator{});
    checkFileError(error, "list", directory);
    // The system lists entries in no particular order.
    std::ranges::sort(entries);
    return entries;
}

std::int64_t Files::freeSpace() {
    if (const auto pretended = single<Disk>().freeSpace) return *pretended;
    std::error_code error;
    const fs::space_info space = fs::space(dataDirectory(), error);
    // `available` is what an ordinary user can still fill, which may be less than all free blocks.
    return error ? -1 : static_cast<std::int64_t>(space.available);
}

Bytes Files::read(const FilePath& path) {
    checkDisk(FileOperation::READ, path);
    return readWholeFile(path);
}

std::string Files::readText(const FilePath& path) {
    return std::string(asText(read(path)));
}

Bytes Files::readRange(const FilePath& path, std::uint64_t offset, std::uint64_t length) {
    checkDisk(FileOperation::READ, path);
    return FileDescriptor(path, O_RDONLY).read(offset, length);
}

void Files::write(const FilePath& path, ByteView bytes) {
    writeToFile(FileOperation::WRITE, path, O_TRUNC, 0, bytes);
}

void Files::writeAt(const FilePath& path, std::uint64_t offset, ByteView bytes) {
    writeToFile(FileOperation::WRITE, path, 0, offset, bytes);
}

void Files::replace(const FilePath& path, ByteView bytes) {
    // Beside the target, hence on the same file system, where a rename swaps the file in one step.
    // The write is complete before the move, so a failure in it leaves the old file as it was.
    const FilePath temporary = path.native() + ".tmp";
    write(temporary, bytes);
    move(temporary, path);
}

void Files::copy(const FilePath& from, const FilePath& to) {
    // The source is read in full before the target is opened, so a failed read does not empty the
    // target. The disk hook sees one COPY on `to` and no READ.
    writeToFile(FileOperation::COPY, to, O_TRUNC, 0, readWholeFile(from));
}

void Files::move(const FilePath& from, const FilePath& to) {
    checkDisk(FileOperation::MOVE, to);
    makeFolderFor(to);
    std::error_code error;
    fs::rename(from, to, error);
    checkFileError(error, "move", from);
    // A rename changes the folder and not the file's content, so it is the folder that must be
    // flushed.
    if (diskFlushes()) FileDescriptor(folderOf(to), O_RDONLY | O_DIRECTORY).flush();
}

void Files::remove(const FilePath& path) {
    checkDisk(FileOperation::REMOVE, path);
    std::error_code error;
    fs::remove_all(path, error);
    checkFileError(error, "remove", path);
}

TemporaryDirectory::TemporaryDirectory(const FilePath& parent) {
    // mkdtemp needs the six X at the end and overwrites them in place, so the pattern has to be a
    // writable string.
    std::string pattern = (parent.empty() ? fs::temp_directory_path() : parent) / "velquin-XXXXXX";
    if (!::mkdtemp(pattern.data())) checkFileError({errno, std::generic_category()}, "make", pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace platform
