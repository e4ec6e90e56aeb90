// The journal as it starts again: the syncs that its commit makes, and what of it survives the process's end.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "HeldCall.h"
#include "platform/io/Files.h"
#include "server/Database.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The syncs of the database's files, which SQLite makes through the system's own call: this program's definition of
/// it stands in for the system's (below). It counts the journal's syncs that each thread makes, its cuts and its
/// writes, and can hold the next sync of a file from another thread.
class FileSyncs {
public:
    FileSyncs() {
        _isOn = true;
        _unix->xSetSystemCall(_unix, "ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(&FileSyncs::cut));
        for (const char* call : {"pwrite", "pwrite64"})
            _unix->xSetSystemCall(_unix, call, reinterpret_cast<sqlite3_syscall_ptr>(&FileSyncs::write));
    }
    ~FileSyncs() {
        _unix->xSetSystemCall(_unix, "ftruncate", nullptr);
        for (const char* call : {"pwrite", "pwrite64"}) _unix->xSetSystemCall(_unix, call, nullptr);
        release();
        _isOn = false;
    }

    /// The journal's syncs that this thread has made.
    static int madeHere() { return _madeHere; }
    /// The journal's cuts that this thread has made.
    static int cutHere() { return _cutHere; }
    /// The system's writes into the journal that this thread has made.
    static int writtenHere() { return _writtenHere; }

    /// The next sync of the file whose name ends in `suffix`, from another thread, waits until `release`; one held
    /// until now goes on.
    void holdNext(std::string suffix) {
        {
            const std::scoped_lock locked(_lock);
            _heldSuffix = std::move(suffix);
        }
        _held.holdNext();
    }
    /// False when none came within `patience`.
    bool isHeldWithin(std::chrono::seconds patience) { return _held.isHeldWithin(patience); }
    void release() { _held.release(); }

    static int sync(int descriptor) {
        static auto* const real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
        if (_isOn) note(descriptor);
        return real(descriptor);
    }

private:
    static std::string nameOf(int descriptor) {
        char path[4096];
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
        return std::string(path, std::max<ssize_t>(length, 0));
    }
    static int cut(int descriptor, off_t size) {
        if (nameOf(descriptor).ends_with("-wal")) ++_cutHere;
        return ::ftruncate(descriptor, size);
    }
    static ssize_t write(int descriptor, const void* bytes, std::size_t amount, off_t offset) {
        if (nameOf(descriptor).ends_with("-wal")) ++_writtenHere;
        return ::pwrite(descriptor, bytes, amount, offset);
    }
    static void note(int descriptor) {
        const std::string name = nameOf(descriptor);
        if (name.ends_with("-wal")) ++_madeHere;
        bool isToHold = false;
        {
            const std::scoped_lock locked(_lock);
            isToHold = !_heldSuffix.empty() && name.ends_with(_heldSuffix);
        }
        if (isToHold) _held.comes();
    }

    static inline std::atomic<bool> _isOn = false;
    static inline sqlite3_vfs* _unix = sqlite3_vfs_find(nullptr);
    static inline thread_local int _madeHere = 0, _cutHere = 0, _writtenHere = 0;
    static inline std::mutex _lock;
    static inline std::string _heldSuffix;
    static inline HeldCall _held;
};

class JournalHeadTest : public testing::Test {
protected:
    JournalHeadTest() { database.execute("CREATE TABLE blocks (bytes BLOB)"); }

    /// Stores of 100 pages each until a copy of the journal begins, held as it syncs the journal; false where none
    /// began. No other copy follows it.
    bool storeUntilACopyBegins() {
        syncs.holdNext("-wal");
        for (int blocks = 0; blocks < Database::COPY_AT_PAGES / 100 - 1; ++blocks) storeOnce(400'000);
        for (int more = 0; more < 10; ++more) {
            storeOnce(400'000);
            if (syncs.isHeldWithin(1s)) return true;
        }
        return syncs.isHeldWithin(20s);
    }
    void storeOnce(std::size_t bytes = 100) {
        database.run("INSERT INTO blocks VALUES (?)", Json::binary(std::vector<std::uint8_t>(bytes, 'x')));
        ++stored;
    }
    /// Small stores, until one starts the journal again once its copy has left nothing behind: what `counted` (of this
    /// thread) counts during that store, or -1 where none did within 10 s.
    int duringTheStartAgain(int (*counted)()) {
        for (int tries = 0; tries < 1000; ++tries) {
            const int before = counted();
            storeOnce();
            if (database.hasStartedJournalAgain()) return counted() - before;
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }
    /// What a server started again would find of the stores, the database's files being as the process left them.
    std::int64_t storesAfterTheEnd() const {
        const TemporaryDirectory after;
        for (const char* kind : {"", "-wal"})
            std::filesystem::copy_file(file.string() + kind, after.path() / ("server.db" + std::string(kind)));
        Database found(after.path() / "server.db");
        return found.value("SELECT count(*) FROM blocks");
    }

    TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    Database database{file};
    std::int64_t stored = 0;
    /// Ends first, letting a sync that it holds go on before the database's copier ends.
    FileSyncs syncs;
};

// Once a copy has brought the whole journal into the file, the commit that starts the journal again syncs nothing: its
// head's sync under the lock took up to a second beside another program's writing of gigabytes, with every store
// waiting behind it. What it committed survives the process's end.
TEST_F(JournalHeadTest, TheCommitThatStartsTheJournalAgainAfterItsCopySyncsNothing) {
    ASSERT_TRUE(storeUntilACopyBegins());
    // Then it syncs the zeros that clear the journal's head.
    syncs.holdNext("-wal");
    const bool isCleared = syncs.isHeldWithin(20s);
    syncs.release();
    const int made = duringTheStartAgain(&FileSyncs::madeHere);
    EXPECT_TRUE(isCleared) << "no head was cleared";
    EXPECT_EQ(made, 0) << "syncs of the journal as it started again";
    EXPECT_EQ(storesAfterTheEnd(), stored);
}

// A reader keeps the journal from starting again, so that the next commit goes on behind the head that the copy has
// cleared: the head is put back first, or the commit would be lost with the process.
TEST_F(JournalHeadTest, ACommitBehindAClearedHeadSurvivesTheProcesssEnd) {
    ASSERT_TRUE(storeUntilACopyBegins());
    Database reader(file, Database::ForReading{});
    reader.run("BEGIN");
    reader.value("SELECT count(*) FROM blocks");
    syncs.holdNext("-wal");
    ASSERT_TRUE(syncs.isHeldWithin(20s)) << "no head was cleared";
    syncs.release();
    storeOnce();
    EXPECT_FALSE(database.hasStartedJournalAgain());
    reader.run("COMMIT");
    EXPECT_EQ(storesAfterTheEnd(), stored);
}

// A commit that comes while the copy copies is past what it copied: the head that vouches for it stays.
TEST_F(JournalHeadTest, ACopyOvertakenByACommitLeavesTheHeadAsItWas) {
    ASSERT_TRUE(storeUntilACopyBegins());
    // It syncs the file once it has copied.
    syncs.holdNext("server.db");
    ASSERT_TRUE(syncs.isHeldWithin(20s)) << "the file was not synced";
    storeOnce();
    // The next sync of the journal: a cleared head's, or the next copy's, for the commit left it past a copy.
    syncs.holdNext("-wal");
    ASSERT_TRUE(syncs.isHeldWithin(20s));
    EXPECT_EQ(storesAfterTheEnd(), stored);
}

// The journal grows past its usual length while a read holds its copy back, and the commit that starts it again cuts
// nothing while it stays within its bound: that cut, under the lock, took up to 380 ms beside another program's
// writing of gigabytes.
TEST_F(JournalHeadTest, TheCommitThatStartsTheJournalAgainCutsNothingWithinTheBound) {
    storeOnce();
    Database reader(file, Database::ForReading{});
    reader.run("BEGIN");
    reader.value("SELECT count(*) FROM blocks");
    constexpr std::uintmax_t LONGER = 2 * Database::MOST_PAGES * 4096 + (8 << 20);
    while (std::filesystem::file_size(file.string() + "-wal") < LONGER) storeOnce(400'000);
    reader.run("COMMIT");
    const int cut = duringTheStartAgain(&FileSyncs::cutHere);
    EXPECT_EQ(cut, 0) << "cuts of the journal as it started again";
    EXPECT_EQ(storesAfterTheEnd(), stored);
}

// A commit's frames go into the journal in one write of the system's: with two a page, a commit made some twenty
// writes under the callers' lock. A store larger than the frames that wait goes some 64 kB a write. What was committed
// is in the file when the commit returns, for the next process to find.
TEST_F(JournalHeadTest, ACommitsFramesGoIntoTheJournalInOneWrite) {
    storeOnce();
    const std::string journal = file.string() + "-wal";
    const std::uintmax_t frameBytes = 24 + database.value("PRAGMA page_size").get<std::uintmax_t>();
    for (const std::size_t bytes : {40'000, 1'000'000}) {
        const std::uintmax_t before = std::filesystem::file_size(journal);
        const int writesBefore = FileSyncs::writtenHere();
        storeOnce(bytes);
        const auto frames = static_cast<int>((std::filesystem::file_size(journal) - before) / frameBytes);
        EXPECT_GE(frames, static_cast<int>(bytes / frameBytes)) << bytes;
        EXPECT_LE(FileSyncs::writtenHere() - writesBefore, bytes < 64'000 ? 1 : frames / 4) << bytes;
    }
    EXPECT_EQ(storesAfterTheEnd(), stored);
}

}  // namespace
}  // namespace server

/// SQLite's syncs go through this program's stand-in for the system's.
extern "C" __attribute__((visibility("default"))) int fdatasync(int descriptor) {
    return server::FileSyncs::sync(descriptor);
}
