// The journal's turns, which keep every store out while its copy catches up: how often they come and what they copy.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "FileWriters.h"
#include "ServerSockets.h"
#include "server/Backend.h"

namespace server {
namespace {

using namespace std::chrono_literals;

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

// Past the bound, the stores waiting for room and light writes overtaking the copies: the copies catch up once the
// light writes have filled their room, with no turn that would keep them out for its sync, a second on a busy disk.
TEST(JournalTurnTest, PastTheBoundTheLightWritesAreCaughtUpWithoutATurn) {
    const TemporaryDirectory files;
    const FilePath file = files.path() / "server.db";
    std::mutex transacting;
    std::atomic<int> turns = 0;
    FileWriters writers(file);
    Database database(file, [&](const std::function<void()>& copy) {
        const std::scoped_lock between(transacting);
        ++turns;
        copy();
    });
    database.execute("CREATE TABLE blocks (bytes BLOB)");
    const auto store = [&](std::size_t bytes, const Database::IsLight& isLight) {
        database.awaitRoomInJournal(isLight);
        const std::scoped_lock locked(transacting);
        database.run("INSERT INTO blocks VALUES (?)", Json::binary(std::vector<std::uint8_t>(bytes, 'x')));
    };
    writers.holdNextWrite();
    // Of 100 pages each, until one has waited for room.
    std::jthread heavy([&] {
        for (int stored = 0; stored < 2 * Database::HELD_AT_PAGES / 100 && database.roomWaits().waits == 0; ++stored)
            store(400'000, {});
    });
    ASSERT_TRUE(writers.isHeldWithin(60s)) << "no copy began";
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         database.roomWaits().waits == 0 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(1ms);
    // A light write each 2 ms, a frame each: more than the copies outrun, and some 4 s until they fill their room.
    std::atomic<bool> isStoring = true;
    std::jthread light([&] {
        while (isStoring) {
            store(200, [] { return true; });
            std::this_thread::sleep_for(2ms);
        }
    });
    writers.release();
    heavy.join();
    isStoring = false;
    light.join();
    EXPECT_EQ(turns, 0);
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

}  // namespace
}  // namespace server
