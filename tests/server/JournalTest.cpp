// The database's journal under a steady stream of stores: who copies it into the file, and how long it grows.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "HeldCall.h"
#include "ServerSockets.h"
#include "server/Backend.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The threads that write into one file through SQLite, which writes its files with the system calls named here; it
/// can hold a write into it as it comes, and count what is written meanwhile.
class FileWriters {
public:
    explicit FileWriters(const FilePath& file) {
        _watched = std::filesystem::absolute(file);
        const std::scoped_lock locked(_lock);
        _writers.clear();
        for (const Call& call : CALLS) {
            if (_unix->xGetSystemCall(_unix, call.name)) _unix->xSetSystemCall(_unix, call.name, call.spy);
        }
    }
    ~FileWriters() {
        for (const Call& call : CALLS) _unix->xSetSystemCall(_unix, call.name, nullptr);
    }

    std::set<std::thread::id> writers() const {
        const std::scoped_lock locked(_lock);
        return _writers;
    }

    /// The next write into the file from another thread waits until `release`.
    void holdNextWrite() { _held.holdNext(); }
    /// False when none came within `patience`.
    bool isHeldWithin(std::chrono::seconds patience) { return _held.isHeldWithin(patience); }
    void release() { _held.release(); }

    /// Bytes written into the file while counting, by any thread.
    void count(bool isCounting) { _isCounting = isCounting; }
    std::size_t counted() const { return _counted; }

private:
    struct Call {
        const char* name;
        sqlite3_syscall_ptr spy;
    };

    static void note(int descriptor, std::size_t size) {
        char path[4096];
        const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path, sizeof path);
        if (length <= 0 || FilePath(std::string(path, length)) != _watched) return;
        if (_isCounting) _counted += size;
        {
            const std::scoped_lock locked(_lock);
            _writers.insert(std::this_thread::get_id());
        }
        _held.comes();
    }
    static ssize_t write(int descriptor, const void* bytes, size_t size) {
        note(descriptor, size);
        return ::write(descriptor, bytes, size);
    }
    static ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
        note(descriptor, size);
        return ::pwrite(descriptor, bytes, size, offset);
    }
    static ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
        note(descriptor, size);
        return ::pwrite64(descriptor, bytes, size, offset);
    }

    static inline const Call CALLS[] = {
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&FileWriters::write)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&FileWriters::pwrite)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&FileWriters::pwrite64)},
    };
    static inline sqlite3_vfs* _unix = sqlite3_vfs_find(nullptr);
    static inline std::mutex _lock;
    static inline FilePath _watched;
    static inline std::set<std::thread::id> _writers;
    static inline HeldCall _held;
    static inline std::atomic<bool> _isCounting = false;
    static inline std::atomic<std::size_t> _counted = 0;
};

class JournalTest : public testing::Test {
protected:
    static constexpr std::size_t PAGE_BYTES = 4096;
    /// What the journal's file is cut back to as it starts again.
    static constexpr std::uintmax_t MOST_JOURNAL_BYTES = Database::JOURNAL_FILE_PAGES * (PAGE_BYTES + 24);
    /// The most that the journal holds whatever the disk: the pages past which the stores wait for its copy, and those
    /// of the stores already under way then, here eight at most of 50 pages each (a 20 kB store writes some 17).
    static constexpr std::uintmax_t BOUND_BYTES = (Database::HELD_AT_PAGES + 8 * 50) * (PAGE_BYTES + 24);

    JournalTest() {
        const auto reply =
            answer("_jsonrpc/account", R"({"jsonrpc":"2.0","id":1,"method":"publishTokens","params":["Velquin"]})");
        authorization = "OAuth " + Json::parse(reply)["result"]["accessToken"].get<std::string>();
    }

    std::string answer(const std::string& url, std::string_view body, const std::string& address = "") {
        const HttpRequest request{url, "POST", {{"authorization", authorization}}, toBytes(body), 0, 0};
        return std::string(asText(backend.answer(request, address).body));
    }
    /// The block of that key, or the latest.
    std::string read(const std::string& key = "") {
        const std::string url = key.empty() ? "_rest/appData" : "_rest/appData?key=" + key;
        const HttpRequest request{url, "GET", {{"authorization", authorization}}, {}, 0, 0};
        return std::string(asText(backend.answer(request).body));
    }
    /// Stores of 20 kB, as players' are, from `players` threads at once, and the most that the journal held meanwhile.
    std::uintmax_t store(int count, int players = 1) {
        std::atomic<std::uintmax_t> most = 0;
        {
            std::vector<std::jthread> storing;
            for (int made = 0; made < players; ++made) {
                storing.emplace_back([&] {
                    for (int stored = 0; stored < count / players; ++stored) {
                        answer("_rest/appData", std::string(20'000, 'x'));
                        for (std::uintmax_t seen = most, now = journalBytes();
                             now > seen && !most.compare_exchange_weak(seen, now);) {
                        }
                    }
                });
                const std::scoped_lock locked(_lock);
                storers.insert(storing.back().get_id());
            }
        }
        return most;
    }
    /// Stores of 20 kB, `stores` from each of `players` threads that end with the vector: counted in `stored`, and the
    /// most that the journal held meanwhile in `most`.
    std::vector<std::jthread> storeAtOnce(int players, int stores, std::atomic<int>& stored,
                                          std::atomic<std::uintmax_t>& most) {
        std::vector<std::jthread> storing;
        for (int made = 0; made < players; ++made) {
            storing.emplace_back([this, stores, &stored, &most] {
                for (int each = 0; each < stores; ++each) {
                    answer("_rest/appData", std::string(20'000, 'x'));
                    ++stored;
                    for (std::uintmax_t seen = most, now = journalBytes();
                         now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
                }
            });
        }
        return storing;
    }
    std::uintmax_t journalBytes() const {
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(file.string() + "-wal", missing);
        return missing ? 0 : bytes;
    }

    TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    Backend backend{file};
    std::string authorization;
    std::set<std::thread::id> storers;

private:
    std::mutex _lock;
};

TEST_F(JournalTest, AStoreLeavesTheCopyingOfTheJournalToAThreadOfItsOwn) {
    const FileWriters writers(file);
    // One player, and a house's players at once, whose turns at the lock follow each other without a gap.
    EXPECT_LE(store(2000), BOUND_BYTES);
    EXPECT_LE(store(4000, 8), BOUND_BYTES);
    EXPECT_THAT(writers.writers(), testing::Not(testing::IsEmpty()));
    for (const std::thread::id storer : storers)
        EXPECT_THAT(writers.writers(), testing::Not(testing::Contains(storer)));
}

// A disk slower than the commits, as beside another program's writing of gigabytes, here a copy held as it begins to
// write: small stores that would go on past the bound wait for the copy, and go on once it has caught up.
TEST_F(JournalTest, TheJournalKeepsItsBoundWhileADiskTooSlowForTheCommitsHoldsTheCopy) {
    FileWriters writers(file);
    writers.holdNextWrite();
    constexpr int PLAYERS = 4, STORES = 2000;
    std::atomic<int> stored = 0;
    std::atomic<std::uintmax_t> most = 0;
    {
        const std::vector<std::jthread> storing = storeAtOnce(PLAYERS, STORES, stored, most);
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        // Some 200 MB of stores in all: where nothing waits for the copy, they all go in while it is held.
        while (stored < PLAYERS * STORES &&
               journalBytes() < static_cast<std::uintmax_t>(Database::HELD_AT_PAGES) * (PAGE_BYTES + 24))
            std::this_thread::sleep_for(1ms);
        const int storedBefore = stored;
        std::this_thread::sleep_for(500ms);
        EXPECT_LE(journalBytes(), BOUND_BYTES);
        // Each player's store under way then may end, and one that had ended may not have been counted yet: a loaded
        // machine puts a thread off between the two.
        EXPECT_LE(stored - storedBefore, 2 * PLAYERS) << "stores went on while the copy was held";
        writers.release();
    }
    EXPECT_EQ(stored, PLAYERS * STORES);
    EXPECT_LE(most, BOUND_BYTES);
}

// Calls that write waiting for room in the journal, more of them than the server has workers, as a crowd's stores on a
// disk too slow for their commits: they wait holding no worker, and a player's read and the game's first call are
// answered meanwhile.
TEST_F(JournalTest, ReadsAreAnsweredWhileMoreCallsThanWorkersWaitForRoomInTheJournal) {
    const HttpServer http(backend, {});
    const int port = portOf(http);
    const std::string player = logIn(port, nullptr), crowd = logIn(port, nullptr);
    ASSERT_TRUE(Uploader(port, nullptr).call("POST", "/_rest/appData", player, std::string(2'000, 'r')));
    FileWriters writers(file);
    writers.holdNextWrite();
    // More than the server's workers, four and two for light calls.
    constexpr int WRITERS = 16, WORKERS = 6;
    std::atomic<bool> isEnding = false;
    {
        std::vector<std::jthread> storing;
        // However the test ends, the writers end before they are joined.
        const auto end = [&](FileWriters* held) {
            isEnding = true;
            held->release();
        };
        const std::unique_ptr<FileWriters, decltype(end)> ending(&writers, end);
        for (int made = 0; made < WRITERS; ++made) {
            storing.emplace_back([&, made] {
                Uploader writer(port, nullptr, 120s, 0, fmt::format("127.0.1.{}", 1 + made % 4));
                while (!isEnding && writer.call("POST", "/_rest/appData", crowd, std::string(20'000, 'x'))) {
                }
            });
        }
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        // The copy held, the journal reaches its bound, and the writers' next stores wait for room: as many as the
        // server has workers, at least.
        for (const auto until = std::chrono::steady_clock::now() + 120s;
             backend.roomWaitsInJournal().waits < WORKERS && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        ASSERT_GE(backend.roomWaitsInJournal().waits, WORKERS);
        EXPECT_EQ(Uploader(port, nullptr, 20s, 0, "127.0.6.1").call("GET", "/_rest/appData", player),
                  std::string(2'000, 'r'));
        const auto first =
            Uploader(port, nullptr, 20s, 0, "127.0.3.1")
                .call("POST", "/_jsonrpc/applications", "",
                      R"({"jsonrpc":"2.0","id":1,"method":"getApplicationWithoutTx","params":["Velquin"]})");
        EXPECT_THAT(first.value_or(""), testing::HasSubstr(R"("id":"Velquin")"));
    }
    EXPECT_LE(journalBytes(), BOUND_BYTES);
}

// Stores that come while the journal is copied, as 4 MB stores back to back do: what they leave is copied before any
// turn that keeps every call out, which would then copy only what came after.
TEST(JournalTurnTest, ATurnCopiesOnlyWhatTheCopiesBeforeItCouldNotCatch) {
    const TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    std::atomic<int> caughtUp = 0;
    FileWriters writers(file);
    Database database(
        file,
        [&](const std::function<void()>& copy) {
            writers.count(true);
            copy();
            writers.count(false);
        },
        [&](const std::function<void()>& catchUp) {
            catchUp();
            ++caughtUp;
        });
    database.execute("CREATE TABLE blocks (bytes BLOB)");
    // Of 100 pages each.
    const auto store = [&](int blocks) {
        for (int stored = 0; stored < blocks; ++stored)
            database.run("INSERT INTO blocks VALUES (?)", Json::binary(std::vector<std::uint8_t>(400'000, 'x')));
    };
    // Just short of the most that the journal holds before a turn; a copy is under way as 2,000 pages more come.
    store(Database::MOST_PAGES / 100 - 1);
    writers.holdNextWrite();
    // A copy syncs the journal before it writes into the file, which a busy disk may take seconds over.
    for (int more = 0; more < 10 && !writers.isHeldWithin(1s); ++more) store(1);
    ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
    store(20);
    writers.release();
    for (const auto until = std::chrono::steady_clock::now() + 120s;
         caughtUp == 0 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    ASSERT_GT(caughtUp, 0);
    EXPECT_LT(writers.counted(), Database::COPY_AT_PAGES / 10 * 4096 + 4096) << "pages copied in a turn";
}

/// Stores of 400 kB back to back, as a crowd's 4 MB stores come, on a database whose turns keep them out, as the
/// backend's do: each copy of the journal outside a turn is overtaken by the stores that come meanwhile.
class JournalTurns : public testing::Test {
protected:
    JournalTurns() {
        database.execute("CREATE TABLE blocks (bytes BLOB)");
        _file.descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    ~JournalTurns() override { stop(); }

    /// Stores until `stop`, or until the first turn begins where `isStoppingAtTurn`, with a copy held until the
    /// journal has passed the most that it holds before a turn: then, as stores go on, the turn comes.
    void storeUntilTurn() {
        storeUntilPastMost();
        ASSERT_TRUE(awaitTurns(1));
    }
    /// Stores, with a copy held until the journal has passed the most that it holds before a turn.
    void storeUntilPastMost() {
        writers.holdNextWrite();
        startStoring();
        // Each step waits for a state; a disk that another program keeps busy may take a minute over it.
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (journalBytes() < Database::MOST_PAGES * 4096 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        writers.release();
    }
    std::uintmax_t journalBytes() const {
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(file.string() + "-wal", missing);
        return missing ? 0 : bytes;
    }
    void startStoring() {
        _storing = std::jthread([this] {
            while (!_isStopping) {
                {
                    std::unique_lock locked(_lock);
                    _changed.wait(locked, [this] { return !_isQuiet || _isStopping; });
                    ++_storesUnderWay;
                }
                const std::unique_ptr<JournalTurns, decltype([](JournalTurns* turns) { turns->stored(); })> stored(
                    this);
                // As the backend's turns go in: a turn that waits holds the way in, so that stores that follow each
                // other without a gap cannot take it again first.
                std::unique_lock comingIn(_comingIn);
                const std::scoped_lock storing(_keptOut);
                comingIn.unlock();
                if (_isStopping) return;
                database.run("INSERT INTO blocks VALUES (?)", Json::binary(std::vector<std::uint8_t>(400'000, 'x')));
            }
        });
    }
    /// One store after the others, kept out by a turn as they are: a turn's copy may hold the database for seconds on a
    /// busy disk, past the wait of a store that went in beside it.
    void storeOnce() {
        const std::scoped_lock storing(_keptOut);
        database.run("INSERT INTO blocks VALUES (?)", Json::binary(std::vector<std::uint8_t>(400'000, 'x')));
    }
    void stored() {
        const std::scoped_lock locked(_lock);
        --_storesUnderWay;
        _changed.notify_all();
    }
    void stop() {
        {
            const std::scoped_lock locked(_lock);
            _isStopping = true;
        }
        _changed.notify_all();
        if (_storing.joinable()) _storing.join();
    }
    /// False when there have not been so many turns within `patience`.
    bool awaitTurns(int count, std::chrono::seconds patience = 120s) {
        std::unique_lock locked(_lock);
        return _changed.wait_for(locked, patience, [&] { return _turns >= count; });
    }
    /// False when no copy has caught up, keeping the stores out where `isQuieting`, within `patience`.
    bool awaitCatchingUp(std::chrono::seconds patience = 120s) {
        std::unique_lock locked(_lock);
        return _changed.wait_for(locked, patience, [&] { return _caughtUp > 0; });
    }
    int turns() {
        const std::scoped_lock locked(_lock);
        return _turns;
    }
    /// The bytes that each turn copied into the file.
    std::vector<std::size_t> copiedInTurns() {
        const std::scoped_lock locked(_lock);
        return _copiedInTurns;
    }
    /// The copies that caught up keeping the stores out, and left the journal's head cleared as they ended.
    int headsClearedInQuiet() {
        const std::scoped_lock locked(_lock);
        return _headsClearedInQuiet;
    }
    /// What the turns found as they began.
    std::vector<std::optional<std::uint64_t>> unsyncedAtTurns() {
        const std::scoped_lock locked(_lock);
        return _unsyncedAtTurns;
    }

    TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    std::atomic<bool> isStoppingAtTurn = false;
    /// The stores are kept out, as large ones, while the copy before a turn catches up.
    std::atomic<bool> isQuieting = false;
    FileWriters writers{file};

private:
    /// Open until the database has closed: SQLite's locks on a file go with any descriptor of it that the process
    /// closes.
    struct Descriptor {
        int descriptor = -1;
        ~Descriptor() { ::close(descriptor); }
    };

    /// The pages of the file in memory that have not reached the disk; none where the system cannot tell.
    std::optional<std::uint64_t> unsyncedPages() const {
        // The system's own call, which the headers here may not name yet.
        constexpr long CACHESTAT = 451;
        struct Range {
            std::uint64_t offset = 0, length = 0;
        } range;
        struct Counts {
            std::uint64_t cached, dirty, writtenBack, evicted, recentlyEvicted;
        } counts{};
        if (::syscall(CACHESTAT, _file.descriptor, &range, &counts, 0) != 0) return std::nullopt;
        return counts.dirty + counts.writtenBack;
    }

    /// Whether zeros stand where the journal's head was: its copier has cleared it.
    bool isJournalHeadCleared() const {
        std::ifstream journal(file.string() + "-wal", std::ios::binary);
        char magic[4] = {1, 1, 1, 1};
        journal.read(magic, sizeof magic);
        return journal && magic[0] == 0 && magic[1] == 0 && magic[2] == 0 && magic[3] == 0;
    }

    std::mutex _comingIn, _keptOut, _lock;
    std::condition_variable _changed;
    std::atomic<bool> _isStopping = false;
    int _turns = 0, _caughtUp = 0, _headsClearedInQuiet = 0;
    /// Stores under way, and whether they wait for the copy that catches up before a turn.
    int _storesUnderWay = 0;
    bool _isQuiet = false;
    std::vector<std::optional<std::uint64_t>> _unsyncedAtTurns;
    std::vector<std::size_t> _copiedInTurns;
    Descriptor _file;

protected:
    Database database{file,
                      [this](const std::function<void()>& copy) {
                          const std::scoped_lock waiting(_comingIn);
                          const std::scoped_lock keptOut(_keptOut);
                          if (isStoppingAtTurn) _isStopping = true;
                          const auto unsynced = unsyncedPages();
                          writers.count(true);
                          const std::size_t before = writers.counted();
                          copy();
                          writers.count(false);
                          const std::scoped_lock locked(_lock);
                          _unsyncedAtTurns.push_back(unsynced);
                          _copiedInTurns.push_back(writers.counted() - before);
                          ++_turns;
                          _changed.notify_all();
                      },
                      [this](const std::function<void()>& catchUp) {
                          {
                              std::unique_lock locked(_lock);
                              _isQuiet = isQuieting.load();
                              _changed.wait(locked, [this] { return !_isQuiet || _storesUnderWay == 0; });
                          }
                          catchUp();
                          const bool isHeadCleared = isJournalHeadCleared();
                          const std::scoped_lock locked(_lock);
                          if (isStoppingAtTurn) _isStopping = true;
                          _isQuiet = false;
                          ++_caughtUp;
                          _headsClearedInQuiet += isHeadCleared;
                          _changed.notify_all();
                      }};

private:
    std::jthread _storing;
};

// A copy that stores overtake leaves the file unsynced, for the journal keeps what it copied; the turn, which keeps
// every call out, syncs the file before the journal may start again. What the copies before it wrote into the file is
// on the disk as it begins, so that its sync writes only what the turn copies.
TEST_F(JournalTurns, ATurnFindsWhatTheCopiesBeforeItWroteOnTheDisk) {
    storeUntilTurn();
    stop();
    const std::optional<std::uint64_t> unsynced = unsyncedAtTurns().front();
    if (!unsynced) GTEST_SKIP() << "the system does not tell which pages of a file are on the disk";
    EXPECT_EQ(*unsynced, 0u) << "pages of the file left to the turn's sync";
}

// With the stores kept out while the copy catches up, a copy leaves nothing behind, and the journal starts again at
// the next commit with no turn: a turn copied and synced what small calls had committed since the last copy, with
// every call kept out for the syncs, 0.9 s once.
TEST_F(JournalTurns, TheStoresKeptOutWhileTheCopyCatchesUpLetTheJournalStartAgainWithNoTurn) {
    isQuieting = true;
    isStoppingAtTurn = true;
    storeUntilPastMost();
    ASSERT_TRUE(awaitCatchingUp());
    stop();
    storeOnce();
    EXPECT_TRUE(database.hasStartedJournalAgain());
    EXPECT_EQ(turns(), 0);
    EXPECT_THAT(copiedInTurns(), testing::IsEmpty());
    // Its clear of the journal's head, and the sync of it, wait until the stores go on again: beside another program's
    // writing of gigabytes that sync took up to 2 s, and kept out, a player's store waited for it.
    EXPECT_EQ(headsClearedInQuiet(), 0);
}

// Once a turn has copied all, the journal starts again at the next commit: another turn before it would keep every
// call out to copy what that commit brought, as 4 MB stores back to back have a commit under way at each turn.
TEST_F(JournalTurns, AJournalThatStartsAgainTakesNoTurnUntilItHasGrownAgain) {
    isStoppingAtTurn = true;
    storeUntilTurn();
    stop();
    // No store comes after the turn; a second turn would come at once.
    EXPECT_FALSE(awaitTurns(2, 1s)) << "a turn with nothing new in the journal";
}

// The commit that starts the journal again syncs its head first, and says so: that wait is the journal's.
TEST_F(JournalTurns, TheCommitThatStartsTheJournalAgainSaysSo) {
    isStoppingAtTurn = true;
    storeUntilTurn();
    stop();
    std::vector<bool> startedAgain;
    for (int stored = 0; stored < 2; ++stored) {
        storeOnce();
        startedAgain.push_back(database.hasStartedJournalAgain());
    }
    EXPECT_EQ(startedAgain, (std::vector{true, false}));
}

TEST_F(JournalTest, AReaderThatStaysHoldsTheJournalBackOnlyWhileItStays) {
    store(500);
    Database reader(file);
    reader.run("BEGIN");
    reader.value("SELECT count(*) FROM blocks");
    EXPECT_GT(store(3000), MOST_JOURNAL_BYTES);
    reader.run("COMMIT");

    // The copy of what the reader held back may end after the stores: the journal is cut back at the next commit.
    store(1500);
    for (const auto until = std::chrono::steady_clock::now() + 30s;
         journalBytes() > MOST_JOURNAL_BYTES && std::chrono::steady_clock::now() < until;)
        store(10);
    EXPECT_LE(journalBytes(), MOST_JOURNAL_BYTES);
}

// Reads beside the stores that began before a turn hold it back only while they last, so the journal still starts
// again within its bound.
TEST_F(JournalTest, ReadsBesideTheStoresLeaveTheJournalWithinItsBound) {
    answer("_rest/appData", std::string(20'000, 'r'));
    std::atomic<bool> isStoring = true;
    std::atomic<int> reads = 0;
    std::vector<std::jthread> readers;
    for (int made = 0; made < 4; ++made) {
        readers.emplace_back([&] {
            while (isStoring) {
                EXPECT_EQ(read().size(), 20'000U);
                ++reads;
            }
        });
    }
    EXPECT_LE(store(4000, 4), BOUND_BYTES);
    isStoring = false;
    readers.clear();
    EXPECT_GT(reads, 0);
}

// A read put off by a busy machine holds the copy short of the journal's end for some milliseconds: the stores that
// wait for room wait for it to end, rather than take it for a reader that stays and go on past the bound.
TEST_F(JournalTest, AShortReadHoldsTheStoresThatWaitForRoomInTheJournal) {
    FileWriters writers(file);
    writers.holdNextWrite();
    constexpr int PLAYERS = 4, STORES = 2000;
    constexpr auto PAGE_FILE_BYTES = static_cast<std::uintmax_t>(PAGE_BYTES + 24);
    std::atomic<int> stored = 0;
    std::atomic<std::uintmax_t> most = 0;
    Database reader(file, Database::ForReading{});
    {
        const std::vector<std::jthread> storing = storeAtOnce(PLAYERS, STORES, stored, most);
        ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
        // The read begins short of the bound, and the stores go on to it and wait.
        while (stored < PLAYERS * STORES && journalBytes() < (Database::HELD_AT_PAGES - 1000) * PAGE_FILE_BYTES)
            std::this_thread::sleep_for(1ms);
        reader.run("BEGIN");
        reader.value("SELECT count(*) FROM blocks");
        for (const auto until = std::chrono::steady_clock::now() + 60s;
             backend.roomWaitsInJournal().waits == 0 && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(1ms);
        ASSERT_GT(backend.roomWaitsInJournal().waits, 0);
        writers.release();
        const int storedBefore = stored;
        std::this_thread::sleep_for(300ms);
        EXPECT_LE(stored - storedBefore, PLAYERS) << "the stores went on past the bound beside a short read";
        reader.run("COMMIT");
    }
    EXPECT_EQ(stored, PLAYERS * STORES);
    EXPECT_LE(most, BOUND_BYTES);
}

}  // namespace
}  // namespace server
