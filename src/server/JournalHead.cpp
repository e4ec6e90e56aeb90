#include "server/JournalHead.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace server::journal_head {
namespace {

/// The journal's head: its magic number, version, page size, checkpoint sequence, salts and checksums.
constexpr int HEAD_BYTES = 32;
/// What stands before each page in the journal: its number, the file's pages after a commit, salts and checksums.
constexpr int FRAME_HEAD_BYTES = 24;
/// The magic numbers that open a journal's head, one for each order of the checksums' words.
constexpr std::uint32_t MAGIC = 0x377f0682;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

/// One journal, as every connection's file of it in this process shares it.
struct Head {
    enum class State {
        /// On the disk as SQLite wrote it, or on its way there.
        KEPT,
        /// Zeros in its place, not yet on the disk.
        CLEARED,
        /// Zeros on the disk: the next head needs no sync.
        CLEARED_ON_DISK,
    };

    std::mutex lock;
    /// Told when a clear's sync has ended.
    std::condition_variable synced;
    State state = State::KEPT;
    /// A clear's sync is under way; how many have ended, and whether the last one reached the disk.
    bool isSyncing = false;
    std::uint64_t syncsEnded = 0;
    bool hasLastSynced = false;
    /// The head as it was before it was cleared.
    std::array<unsigned char, HEAD_BYTES> saved{};
    /// How often it has started again; what has been written into it since, and up to which byte.
    std::uint64_t starts = 0, writes = 0;
    sqlite3_int64 writtenTo = 0;
};

/// The journals open, by their file's path.
std::mutex openLock;
std::map<std::string, std::weak_ptr<Head>, std::less<>> openHeads;

std::shared_ptr<Head> headOf(const char* path) {
    const std::scoped_lock locked(openLock);
    // Those of journals closed since.
    std::erase_if(openHeads, [](const auto& each) { return each.second.expired(); });
    std::weak_ptr<Head>& known = openHeads[path];
    std::shared_ptr<Head> head = known.lock();
    if (!head) known = head = std::make_shared<Head>();
    return head;
}

/// A file opened through this layer: the system's file follows it in the memory that SQLite gives.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    /// For a journal alone.
    std::shared_ptr<Head> head;
    /// What the sync after the head that this file has just written may do in its place.
    enum class Instead { NOTHING, LEAVE_OUT, AWAIT_CLEAR } instead = Instead::NOTHING;
    /// The clear's sync that it awaits: the one that ends as `syncsEnded` passes this.
    std::uint64_t awaited = 0;
    /// Of a journal, the frames that SQLite has written one after another since the last that went, and where they go:
    /// they go in one write once a commit's last page comes, where a commit wrote each of its pages with two, under
    /// the callers' lock. Whether the latest frame is a commit's last.
    std::vector<unsigned char> frames;
    sqlite3_int64 framesAt = 0;
    bool isCommitsLast = false;
};

/// Frames that wait at most, so that a large store's 4 MB go 64 kB at a time: the system's files write at most 128 kB
/// at once (what SQLite's own writes come to), and report the rest as a full disk.
constexpr std::size_t MOST_FRAME_BYTES = 64 << 10;

constexpr std::size_t REAL_AT = (sizeof(File) + 15) / 16 * 16;

/// The system's own files, under this layer.
sqlite3_vfs* below = nullptr;

File* fileOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

const sqlite3_io_methods* realMethods(sqlite3_file* file) {
    return fileOf(file)->real->pMethods;
}

/// Puts the saved head back where it was cleared; under the head's lock.
int keepHead(File& file) {
    Head& head = *file.head;
    if (head.state == Head::State::KEPT) return SQLITE_OK;
    const int status = realMethods(&file.base)->xWrite(file.real, head.saved.data(), HEAD_BYTES, 0);
    if (status == SQLITE_OK) head.state = Head::State::KEPT;
    return status;
}

int writeThrough(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    File& opened = *fileOf(file);
    opened.instead = File::Instead::NOTHING;
    if (!opened.head) return realMethods(file)->xWrite(opened.real, bytes, amount, offset);
    Head& head = *opened.head;
    File::Instead instead = File::Instead::NOTHING;
    {
        const std::scoped_lock locked(head.lock);
        ++head.writes;
        if (offset == 0 && amount == HEAD_BYTES) {
            // The journal starts again. Where the zeros that cleared its old head are on their way to the disk, the
            // sync under way brings them there sooner than one of its own would.
            if (head.state == Head::State::CLEARED_ON_DISK) instead = File::Instead::LEAVE_OUT;
            if (head.state == Head::State::CLEARED && head.isSyncing) {
                instead = File::Instead::AWAIT_CLEAR;
                opened.awaited = head.syncsEnded;
            }
            head.state = Head::State::KEPT;
            ++head.starts;
            head.writtenTo = HEAD_BYTES;
        } else {
            if (const int status = keepHead(opened); status != SQLITE_OK) return status;
            head.writtenTo = std::max(head.writtenTo, offset + amount);
        }
    }
    const int status = realMethods(file)->xWrite(opened.real, bytes, amount, offset);
    if (status == SQLITE_OK) opened.instead = instead;
    return status;
}

/// Writes the frames that wait, if some do: before any other call on their file, so that SQLite, which reads back only
/// through the file that wrote them, finds them.
int writeFrames(sqlite3_file* file) {
    File& opened = *fileOf(file);
    if (opened.frames.empty()) return SQLITE_OK;
    const int status =
        writeThrough(file, opened.frames.data(), static_cast<int>(opened.frames.size()), opened.framesAt);
    opened.frames.clear();
    return status;
}

/// A journal's frames wait as they come one after another, until a commit's last page has come: that write writes them
/// all, and tells SQLite how it went, before SQLite lets any reader find them.
int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    File& opened = *fileOf(file);
    const auto waiting = static_cast<sqlite3_int64>(opened.frames.size());
    const bool follows = waiting > 0 && offset == opened.framesAt + waiting &&
                         opened.frames.size() + static_cast<std::size_t>(amount) <= MOST_FRAME_BYTES;
    if (!follows) {
        if (const int status = writeFrames(file); status != SQLITE_OK) return status;
    }
    // Every frame opens with its head; a commit's last tells the file's pages after it, where the others tell 0.
    const bool isFrameHead = opened.head && amount == FRAME_HEAD_BYTES && offset >= HEAD_BYTES;
    if (!follows && !isFrameHead) return writeThrough(file, bytes, amount, offset);
    if (!follows) opened.framesAt = offset;
    const auto* given = static_cast<const unsigned char*>(bytes);
    if (isFrameHead) opened.isCommitsLast = bigEndian(given + 4) != 0;
    opened.instead = File::Instead::NOTHING;
    opened.frames.insert(opened.frames.end(), given, given + amount);
    if (!isFrameHead && opened.isCommitsLast) return writeFrames(file);
    return SQLITE_OK;
}

int close(sqlite3_file* file) {
    File* opened = fileOf(file);
    const int written = writeFrames(file);
    const int status = realMethods(file)->xClose(opened->real);
    opened->~File();
    return written != SQLITE_OK ? written : status;
}

int read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
    if (const int status = writeFrames(file); status != SQLITE_OK) return status;
    return realMethods(file)->xRead(fileOf(file)->real, bytes, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int status = writeFrames(file); status != SQLITE_OK) return status;
    File& opened = *fileOf(file);
    opened.instead = File::Instead::NOTHING;
    if (opened.head) {
        const std::scoped_lock locked(opened.head->lock);
        ++opened.head->writes;
        opened.head->writtenTo = std::min(opened.head->writtenTo, size);
        // What is left must stand behind its head.
        if (size > 0) {
            if (const int status = keepHead(opened); status != SQLITE_OK) return status;
        } else {
            opened.head->state = Head::State::KEPT;
        }
    }
    return realMethods(file)->xTruncate(opened.real, size);
}

int sync(sqlite3_file* file, int flags) {
    if (const int status = writeFrames(file); status != SQLITE_OK) return status;
    File& opened = *fileOf(file);
    bool isLeftOut = false;
    switch (std::exchange(opened.instead, File::Instead::NOTHING)) {
        case File::Instead::NOTHING: break;
        case File::Instead::LEAVE_OUT: isLeftOut = true; break;
        case File::Instead::AWAIT_CLEAR: {
            Head& head = *opened.head;
            std::unique_lock locked(head.lock);
            head.synced.wait(locked, [&] { return head.syncsEnded > opened.awaited; });
            // The zeros came before this head: once their sync has ended well, no old head vouches for old pages.
            isLeftOut = head.hasLastSynced;
            break;
        }
    }
    return isLeftOut ? SQLITE_OK : realMethods(file)->xSync(opened.real, flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    if (const int status = writeFrames(file); status != SQLITE_OK) return status;
    return realMethods(file)->xFileSize(fileOf(file)->real, size);
}
int lock(sqlite3_file* file, int level) {
    return realMethods(file)->xLock(fileOf(file)->real, level);
}
int unlock(sqlite3_file* file, int level) {
    return realMethods(file)->xUnlock(fileOf(file)->real, level);
}
int checkReservedLock(sqlite3_file* file, int* isReserved) {
    return realMethods(file)->xCheckReservedLock(fileOf(file)->real, isReserved);
}
int fileControl(sqlite3_file* file, int operation, void* argument) {
    if (const int status = writeFrames(file); status != SQLITE_OK) return status;
    return realMethods(file)->xFileControl(fileOf(file)->real, operation, argument);
}
int sectorSize(sqlite3_file* file) {
    return realMethods(file)->xSectorSize(fileOf(file)->real);
}
int deviceCharacteristics(sqlite3_file* file) {
    return realMethods(file)->xDeviceCharacteristics(fileOf(file)->real);
}
int shmMap(sqlite3_file* file, int region, int size, int isExtending, void volatile** mapped) {
    return realMethods(file)->xShmMap(fileOf(file)->real, region, size, isExtending, mapped);
}
int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return realMethods(file)->xShmLock(fileOf(file)->real, offset, count, flags);
}
void shmBarrier(sqlite3_file* file) {
    realMethods(file)->xShmBarrier(fileOf(file)->real);
}
int shmUnmap(sqlite3_file* file, int isDeleting) {
    return realMethods(file)->xShmUnmap(fileOf(file)->real, isDeleting);
}
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    return realMethods(file)->xFetch(fileOf(file)->real, offset, amount, pages);
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    return realMethods(file)->xUnfetch(fileOf(file)->real, offset, pages);
}

const sqlite3_io_methods METHODS = {
    .iVersion = 3,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = shmMap,
    .xShmLock = shmLock,
    .xShmBarrier = shmBarrier,
    .xShmUnmap = shmUnmap,
    .xFetch = fetch,
    .xUnfetch = unfetch,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* opened = new (file) File{};
    opened->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + REAL_AT);
    const int status = below->xOpen(below, name, opened->real, flags, outFlags);
    // The file's own methods must know every call of the layer's; the system's files do.
    if (status != SQLITE_OK || !opened->real->pMethods || opened->real->pMethods->iVersion < METHODS.iVersion) {
        if (status == SQLITE_OK && opened->real->pMethods) opened->real->pMethods->xClose(opened->real);
        opened->~File();
        file->pMethods = nullptr;
        return status == SQLITE_OK ? SQLITE_CANTOPEN : status;
    }
    if ((flags & SQLITE_OPEN_WAL) && name) opened->head = headOf(name);
    file->pMethods = &METHODS;
    return SQLITE_OK;
}

int remove(sqlite3_vfs*, const char* name, int syncsFolder) {
    return below->xDelete(below, name, syncsFolder);
}
int access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return below->xAccess(below, name, flags, result);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* full) {
    return below->xFullPathname(below, name, size, full);
}
void* dlOpen(sqlite3_vfs*, const char* name) {
    return below->xDlOpen(below, name);
}
void dlError(sqlite3_vfs*, int size, char* message) {
    below->xDlError(below, size, message);
}
void (*dlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return below->xDlSym(below, library, symbol);
}
void dlClose(sqlite3_vfs*, void* library) {
    below->xDlClose(below, library);
}
int randomness(sqlite3_vfs*, int size, char* bytes) {
    return below->xRandomness(below, size, bytes);
}
int sleep(sqlite3_vfs*, int micros) {
    return below->xSleep(below, micros);
}
int currentTime(sqlite3_vfs*, double* days) {
    return below->xCurrentTime(below, days);
}
int lastError(sqlite3_vfs*, int size, char* message) {
    return below->xGetLastError(below, size, message);
}
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* millis) {
    return below->xCurrentTimeInt64(below, millis);
}

}  // namespace

void install() {
    static const bool isInstalled = [] {
        below = sqlite3_vfs_find(nullptr);
        static sqlite3_vfs layer{};
        layer.iVersion = 2;
        layer.szOsFile = static_cast<int>(REAL_AT) + below->szOsFile;
        layer.mxPathname = below->mxPathname;
        layer.zName = NAME;
        layer.xOpen = open;
        layer.xDelete = remove;
        layer.xAccess = access;
        layer.xFullPathname = fullPathname;
        layer.xDlOpen = dlOpen;
        layer.xDlError = dlError;
        layer.xDlSym = dlSym;
        layer.xDlClose = dlClose;
        layer.xRandomness = randomness;
        layer.xSleep = sleep;
        layer.xCurrentTime = currentTime;
        layer.xGetLastError = lastError;
        layer.xCurrentTimeInt64 = currentTimeInt64;
        return sqlite3_vfs_register(&layer, 0) == SQLITE_OK;
    }();
    std::ignore = isInstalled;
}

std::uint64_t starts(sqlite3_file* journal) {
    if (!journal || journal->pMethods != &METHODS || !fileOf(journal)->head) return 0;
    Head& head = *fileOf(journal)->head;
    const std::scoped_lock locked(head.lock);
    return head.starts;
}

bool clear(sqlite3_file* journal, int copied, std::uint64_t since) {
    if (!journal || journal->pMethods != &METHODS || !fileOf(journal)->head) return false;
    File& opened = *fileOf(journal);
    Head& head = *opened.head;
    std::uint64_t writes = 0;
    {
        const std::scoped_lock locked(head.lock);
        if (head.state != Head::State::KEPT || head.starts != since) return false;
        std::array<unsigned char, HEAD_BYTES> saved{};
        if (realMethods(journal)->xRead(opened.real, saved.data(), HEAD_BYTES, 0) != SQLITE_OK) return false;
        if ((bigEndian(saved.data()) & ~1u) != MAGIC) return false;
        // Every page written into the journal must be in the file: one past them may be a commit's.
        const sqlite3_int64 pageBytes = bigEndian(saved.data() + 8);
        if (head.writtenTo > HEAD_BYTES + copied * (FRAME_HEAD_BYTES + pageBytes)) return false;
        const std::array<unsigned char, HEAD_BYTES> zeros{};
        if (realMethods(journal)->xWrite(opened.real, zeros.data(), HEAD_BYTES, 0) != SQLITE_OK) return false;
        head.saved = saved;
        head.state = Head::State::CLEARED;
        head.isSyncing = true;
        writes = head.writes;
    }
    const bool hasSynced = realMethods(journal)->xSync(opened.real, SQLITE_SYNC_NORMAL) == SQLITE_OK;
    const std::scoped_lock locked(head.lock);
    head.isSyncing = false;
    ++head.syncsEnded;
    head.hasLastSynced = hasSynced;
    head.synced.notify_all();
    if (head.state != Head::State::CLEARED || head.writes != writes) return false;
    if (!hasSynced) {
        // Whether the zeros reached the disk is not known: the head goes back, to be synced as SQLite syncs it.
        keepHead(opened);
        return false;
    }
    head.state = Head::State::CLEARED_ON_DISK;
    return true;
}

}  // namespace server::journal_head
