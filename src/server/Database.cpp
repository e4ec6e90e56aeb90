#include "server/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/Log.h"
#include "server/JournalHead.h"
#include "server/OwnFiles.h"
#include "server/ThrottledLog.h"

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MILLIS = 5000;
/// What a connection that only reads keeps of the file's pages, in kB: the blocks that it reads are read once, and
/// each of its kind would otherwise keep 2 MB of them.
constexpr int READER_CACHE_KB = 256;

/// Binds where the value lies: the statement is reset, and its arguments cleared, before the call that gave them ends.
int bindArgument(sqlite3_stmt* statement, int place, ByteView blob) {
    if (blob.empty()) return sqlite3_bind_zeroblob(statement, place, 0);
    return sqlite3_bind_blob64(statement, place, blob.data(), blob.size(), SQLITE_STATIC);
}

int bindArgument(sqlite3_stmt* statement, int place, const Json& value) {
    if (value.is_null()) return sqlite3_bind_null(statement, place);
    if (value.is_boolean()) return sqlite3_bind_int(statement, place, value.get<bool>());
    if (value.is_number_integer()) return sqlite3_bind_int64(statement, place, value.get<std::int64_t>());
    if (value.is_number()) return sqlite3_bind_double(statement, place, value.get<double>());
    if (value.is_binary()) return bindArgument(statement, place, ByteView(value.get_binary()));
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const std::string text = writeJson(value);
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json columnValue(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const ByteView bytes(first, sqlite3_column_bytes(statement, column));
    return type == SQLITE_TEXT ? Json(asText(bytes)) : Json::binary(Bytes(bytes.begin(), bytes.end()));
}

/// Makes `file` and its folders for the process's user alone, unless they are there; one that others may read is
/// closed to them. SQLite gives its journals the mode of the file.
void keepPrivate(const FilePath& file) {
    refuseSharedFolder(file.has_parent_path() ? file.parent_path() : ".", "the folder of the database");
    if (file.has_parent_path()) makeOwnFolders(file.parent_path());
    const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0) ::close(made);
    // Earlier versions made them 0644: whoever had an account on the machine could read every player's saves.
    bool isClosed = false;
    for (const char* beside : {"", "-wal", "-shm", "-journal"})
        isClosed = keepToOwner(file.string() + beside) || isClosed;
    if (isClosed) Log::warning("{}: others may no longer read it, nor its journals", file.string());
}

}  // namespace

/// Copies the journal into the file on a thread of its own, with a connection of its own, whenever a commit has left
/// the journal past `COPY_AT_PAGES`. A copy copies what was committed when it began, and only as far as the oldest
/// transaction that is still reading; the journal starts again from its beginning at the first commit after a copy that
/// left nothing behind.
class Database::JournalCopier {
public:
    /// What a turn is left to copy, as far as copies outside it can bring it: a few milliseconds' worth.
    static constexpr int TURN_PAGES = COPY_AT_PAGES / 10;
    static constexpr int CATCH_UP_COPIES = 4;
    static constexpr int WHOLE_COPIES = 2;
    /// A reader that keeps the copies at one page this long stays, as an operator's backup does; a call's read lasts
    /// milliseconds. Two copies in turn at one page were taken for one: on a loaded machine, short reads put off by
    /// the scheduler did so hundreds of times a minute, each time letting the stores that waited for room go past the
    /// bound.
    static constexpr std::chrono::seconds STAYS{1};

    JournalCopier(const FilePath& file, Turn between, Turn quiet)
        : _file(file), _between(std::move(between)), _quiet(std::move(quiet)) {
        sqlite3* connection = nullptr;
        int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, journal_head::NAME);
        _connection.reset(connection);
        // A connection finds the journal at its first read.
        if (status == SQLITE_OK)
            status = sqlite3_exec(connection, "SELECT 1 FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (status != SQLITE_OK) throw IoError(fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection)));
        _thread = std::thread([this] { run(); });
    }

    ~JournalCopier() {
        {
            const std::scoped_lock locked(_lock);
            _isEnding = true;
        }
        _woken.notify_one();
        _roomMade.notify_all();
        _thread.join();
        forgetWhenRoom();
    }

    /// Called by each commit of the other connection, with the pages that its journal now holds.
    static int onCommit(void* copier, sqlite3*, const char*, int pages) {
        static_cast<JournalCopier*>(copier)->committed(pages);
        return SQLITE_OK;
    }

    /// Whether the latest commit started the journal again: it synced the journal's head before its pages.
    bool hasStartedAgain() const { return _hasStartedAgain; }

    /// A reader that stays (an operator's backup, say) holds the copy back for as long as it reads: the transactions
    /// then go on, the journal growing, rather than all wait for it.
    void awaitRoom(const IsLight& isLight) {
        if (hasRoom(HELD_AT_PAGES)) return;
        const int bound = boundOf(isLight);
        std::unique_lock locked(_lock);
        if (hasRoom(bound)) return;
        const auto began = beginWait();
        _roomMade.wait(locked, [&] { return hasRoom(bound); });
        endWait(began);
    }

    /// False where the journal has room; else `then` is called once it has, on another thread, and true.
    bool whenRoom(std::function<void()> then, const IsLight& isLight) {
        if (hasRoom(HELD_AT_PAGES)) return false;
        const int bound = boundOf(isLight);
        {
            const std::scoped_lock locked(_lock);
            if (hasRoom(bound)) return false;
            _whenRoom.push_back({beginWait(), bound, std::move(then)});
        }
        return true;
    }

    RoomWaits roomWaits() {
        const std::scoped_lock locked(_lock);
        return _waits;
    }

private:
    /// A caller that waits for room, and the pages below which the journal has room for it.
    struct Waiter {
        std::chrono::steady_clock::time_point began;
        int bound;
        std::function<void()> then;
    };

    bool hasRoom(int bound) const { return _pages < bound || _isHeldBack || _isEnding; }
    /// Asked outside `_lock`: whether the write is light is the caller's to tell, from locks of its own.
    static int boundOf(const IsLight& isLight) { return isLight && isLight() ? LIGHT_HELD_AT_PAGES : HELD_AT_PAGES; }

    /// A caller begins to wait for room, with `_lock`; the copy goes on until it has.
    std::chrono::steady_clock::time_point beginWait() {
        const auto now = std::chrono::steady_clock::now();
        if (_waitingForRoom++ == 0) _heldSince = now;
        ++_waits.waits;
        _isDue = true;
        _woken.notify_one();
        return now;
    }
    /// With `_lock`.
    void endWait(std::chrono::steady_clock::time_point began) {
        const auto now = std::chrono::steady_clock::now();
        _waits.longest = std::max(_waits.longest, std::chrono::duration<double>(now - began).count());
        if (--_waitingForRoom == 0) _waits.held += std::chrono::duration<double>(now - _heldSince).count();
    }

    /// Wakes the callers that wait for room, and calls those that asked to be called (outside `_lock`), once it has.
    void tellRoomMade() {
        const std::scoped_lock calling(_calling);
        std::vector<Waiter> called;
        {
            const std::scoped_lock locked(_lock);
            const auto stay =
                std::ranges::partition(_whenRoom, [this](const Waiter& waiter) { return !hasRoom(waiter.bound); });
            called.assign(std::make_move_iterator(stay.begin()), std::make_move_iterator(stay.end()));
            _whenRoom.erase(stay.begin(), stay.end());
            for (const Waiter& waiter : called) endWait(waiter.began);
        }
        _roomMade.notify_all();
        for (const Waiter& waiter : called) waiter.then();
    }

public:
    /// The callers that asked to be called once the journal has room are not called: what they would call ends first.
    /// Returns once none is being called.
    void forgetWhenRoom() {
        const std::scoped_lock calling(_calling);
        std::vector<Waiter> forgotten;
        {
            const std::scoped_lock locked(_lock);
            forgotten.swap(_whenRoom);
            for (const Waiter& waiter : forgotten) endWait(waiter.began);
        }
    }

private:
    void committed(int pages) {
        _hasStartedAgain = pages < _reported;
        _reported = pages;
        count(pages);
        if (pages < COPY_AT_PAGES) return;
        {
            const std::scoped_lock locked(_lock);
            _isDue = true;
        }
        _woken.notify_one();
    }

    void run() {
        // Where a reader that stays held back the copy of a turn: no turn is taken again until the copy goes further.
        int heldBackAt = -1;
        std::unique_lock locked(_lock);
        while (true) {
            _woken.wait(locked, [this] { return _isDue || _isEnding; });
            if (_isEnding) return;
            _isDue = false;
            locked.unlock();
            // It copies what had been committed when it began; stores may have come since. Even where it copied
            // all, the journal starts again only at a commit whose transaction began after the copy: under a steady
            // stream of stores each has begun while the copy went on, and the journal grows past its most.
            const auto [inJournal, copied] = copy(SQLITE_CHECKPOINT_PASSIVE);
            if (copied != heldBackAt) heldBackAt = -1;
            // No commit came while it copied: the next transaction starts the journal again.
            if (copied == inJournal && _pages <= inJournal) count(0);
            if (_pages >= MOST_PAGES && heldBackAt < 0) {
                // The large transactions wait from here until the journal may start again: under 4 MB stores back
                // to back the copies never caught up with them. The small ones go on; only where their commits
                // overtake each copy does a turn copy the rest, with every call kept out.
                _isQuiet = true;
                _quiet([&] {
                    catchUp(copied);
                    if (copyWhole()) return;
                    // While writes wait for room only light ones commit, which a copy overtakes once they pause or
                    // fill their room: a turn would keep them out for its sync, a second on a busy disk. A reader
                    // that stays is left to the turn, which marks where it held the copy back.
                    {
                        const std::scoped_lock waiting(_lock);
                        if (_waitingForRoom > 0 && !_isHeldBack) return;
                    }
                    syncFiles();
                    // With no transaction between, it copies the rest and starts the journal again at once.
                    _between([&] {
                        const auto [inJournal, inFile] = copy(SQLITE_CHECKPOINT_RESTART);
                        if (inFile < inJournal) {
                            heldBackAt = copied;
                        } else {
                            // It starts again at the next commit, which counts it anew: until then another turn
                            // would find it past its most, and keep every call out to copy what that commit brought.
                            count(0);
                        }
                    });
                });
                _isQuiet = false;
                if (_whole) journal_head::clear(_whole->journal, _whole->copied, _whole->starts);
                _whole.reset();
            }
            locked.lock();
            // Calls wait for room in the journal: it is copied again, a moment later, until it has room or a reader
            // holds it back.
            if (_waitingForRoom > 0 && _pages >= HELD_AT_PAGES) {
                _woken.wait_for(locked, std::chrono::milliseconds(1), [this] { return _isEnding; });
                _isDue = true;
            }
        }
    }

    /// The pages in the journal now: what a commit left there, or none once all of it is copied. Below a waiting
    /// transaction's bound, it begins.
    void count(int pages) {
        // One exchange, for the committing thread and the copier both count: read and stored apart, a count of the
        // copier's that came between a commit's read and its store could leave room made and no one told.
        const int before = _pages.exchange(pages);
        const bool isRoomMade = before >= HELD_AT_PAGES && pages < before;
        // Under the lock, so that a caller that has just found no room is waiting when it is told.
        if (isRoomMade) tellRoomMade();
    }

    /// Copies what has been committed since the copy before, which left `copied` pages in the file, and again, for as
    /// long as that leaves fewer and more than `TURN_PAGES`, at most `CATCH_UP_COPIES` times: a turn keeps every call
    /// out while it copies, and under stores of 4 MB back to back one that copied all that came during a copy kept
    /// them out 50 to 160 ms. A copy counts the journal as it was when it began; the commits since count in `_pages`.
    void catchUp(int copied) {
        for (int copies = 0, left = _pages - copied; copies < CATCH_UP_COPIES && left > TURN_PAGES; ++copies) {
            const int leaves = _pages - copy(SQLITE_CHECKPOINT_PASSIVE).second;
            if (leaves >= left) return;
            left = leaves;
        }
    }

    /// Copies what is left, and again while a few small calls' commits overtake the copy, at most `WHOLE_COPIES`
    /// times; true once a copy has left nothing behind. The next transaction to begin then starts the journal again,
    /// and no call is kept out: a turn that copied the small calls' last pages synced them with every call kept out,
    /// 0.9 s once beside a crowd's uploads on a busy machine.
    bool copyWhole() {
        for (int copies = 0; copies < WHOLE_COPIES; ++copies) {
            const auto [inJournal, inFile] = copy(SQLITE_CHECKPOINT_PASSIVE);
            // Fewer pages than the copy found: a transaction that began after it started the journal again.
            if (inFile == inJournal && _pages <= inJournal) {
                // Counted anew by the next commit, as after a turn.
                count(0);
                return true;
            }
            // A reader holds the copy back, or small calls follow each other without a gap: no copy finds one, and
            // each would put the turn off further while the journal grows.
            if (inFile < inJournal || _pages - inJournal > TURN_PAGES) return false;
        }
        return false;
    }

    /// Brings to the disk what the copies so far have written into the file, and the journal as it stands, before a
    /// turn. The turn's copy syncs both before the journal may start again, and a copy that commits overtake leaves
    /// the file unsynced for the one that catches up: the turn's sync wrote, with every call kept out, all that the
    /// copies since the last turn had written, some 32 MB.
    void syncFiles() {
        for (const int pointer : {SQLITE_FCNTL_FILE_POINTER, SQLITE_FCNTL_JOURNAL_POINTER}) {
            sqlite3_file* file = nullptr;
            // A failure here fails the turn's own sync too, which tells of it.
            if (sqlite3_file_control(_connection.get(), "main", pointer, &file) == SQLITE_OK && file && file->pMethods)
                file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
        }
    }

    /// The pages in the journal, and how many of them are in the file now. A copy of all clears the journal's head on
    /// the disk (`journal_head`), so that the commit that starts it again syncs nothing under the callers' lock.
    std::pair<int, int> copy(int mode) {
        int pages = 0, copied = 0;
        sqlite3_file* journal = nullptr;
        if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK)
            journal = nullptr;
        const std::uint64_t starts = journal_head::starts(journal);
        const int status = sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, mode, &pages, &copied);
        // While the large stores are kept out, the clear's sync would keep them out the longer: it comes once they go
        // on.
        if (mode == SQLITE_CHECKPOINT_PASSIVE && status == SQLITE_OK && copied == pages && pages > 0) {
            if (_isQuiet) {
                _whole = Whole{journal, copied, starts};
            } else {
                journal_head::clear(journal, copied, starts);
            }
        }
        // Copies that stop short at the same page for `STAYS`: a reader that stays holds the rest back.
        const auto copiedAt = std::chrono::steady_clock::now();
        const bool isShort = status == SQLITE_OK && copied < pages;
        if (!isShort || copied != _lastCopied) _stoppedSince = copiedAt;
        const bool isHeldBack = isShort && copiedAt - _stoppedSince >= STAYS;
        if (status == SQLITE_OK) _lastCopied = copied;
        if (isHeldBack != _isHeldBack) {
            {
                const std::scoped_lock locked(_lock);
                _isHeldBack = isHeldBack;
            }
            tellRoomMade();
        }
        // Busy while another connection copies it, or while a reader keeps the journal from starting again.
        if (status == SQLITE_OK) {
            _failures.end(fmt::format("{}: the journal is copied again", _file.string()));
        } else if (status != SQLITE_BUSY) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            _failures.error(
                fmt::format("{}: the journal was not copied: {}", _file.string(), sqlite3_errmsg(_connection.get())),
                std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
        }
        return {pages, copied};
    }

    FilePath _file;
    Turn _between;
    Turn _quiet;
    std::unique_ptr<sqlite3, Release> _connection;
    std::mutex _lock;
    std::condition_variable _woken;
    /// Told when the journal has room again for the transactions that wait for it.
    std::condition_variable _roomMade;
    /// Held while those callers are called.
    std::mutex _calling;
    /// The callers to call once it has.
    std::vector<Waiter> _whenRoom;
    bool _isDue = false, _isEnding = false;
    /// Whether the large stores are kept out while the copy catches up; the copy of all that came last meanwhile, the
    /// journal's head to be cleared once they go on again, where nothing has come since.
    bool _isQuiet = false;
    struct Whole {
        sqlite3_file* journal;
        int copied;
        std::uint64_t starts;
    };
    std::optional<Whole> _whole;
    int _waitingForRoom = 0;
    RoomWaits _waits;
    /// Since when a caller has waited for room, while any does.
    std::chrono::steady_clock::time_point _heldSince;
    /// The file's pages after the latest copy, since when copies have stopped there, and whether a reader held it back
    /// there.
    int _lastCopied = -1;
    std::chrono::steady_clock::time_point _stoppedSince;
    std::atomic<bool> _isHeldBack = false;
    /// In the journal after the last commit; a turn that starts it again, or a copy that leaves nothing behind, counts
    /// it as empty.
    std::atomic<int> _pages = 0;
    /// In the journal after the last commit, as the commits tell; with the committing thread.
    int _reported = 0;
    bool _hasStartedAgain = false;
    ThrottledLog _failures;
    std::thread _thread;
};

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const FilePath& file, Turn between, Turn quiet) : _file(file) {
    if (file != ":memory:" && !file.empty()) keepPrivate(file);
    sqlite3* connection = nullptr;
    journal_head::install();
    const int status =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, journal_head::NAME);
    _connection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLIS);
    // A commit has reached the operating system before it returns, so it survives the end of this process.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (value("PRAGMA journal_mode") != "wal") return;
    const std::int64_t pageBytes = value("PRAGMA page_size");
    execute(fmt::format("PRAGMA journal_size_limit = {}", JOURNAL_FILE_PAGES * pageBytes).c_str());
    _copier = std::make_unique<JournalCopier>(file, std::move(between), std::move(quiet));
    // In place of the copy that each commit would make once the journal is long.
    sqlite3_wal_hook(_connection.get(), &JournalCopier::onCommit, _copier.get());
}

Database::Database(const FilePath& file, ForReading) : _file(file) {
    sqlite3* connection = nullptr;
    journal_head::install();
    const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, journal_head::NAME);
    _connection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLIS);
    execute(fmt::format("PRAGMA query_only = ON; PRAGMA cache_size = -{}", READER_CACHE_KB).c_str());
}

Database::~Database() {
    // No commit tells the copier any more; it ends first, so that this connection's closing, the last, leaves all
    // in the file.
    if (_copier) sqlite3_wal_hook(_connection.get(), nullptr, nullptr);
}

void Database::awaitRoomInJournal(const IsLight& isLight) {
    if (_copier) _copier->awaitRoom(isLight);
}

bool Database::whenRoomInJournal(std::function<void()> then, const IsLight& isLight) {
    return _copier && _copier->whenRoom(std::move(then), isLight);
}

void Database::forgetWhenRoomInJournal() {
    if (_copier) _copier->forgetWhenRoom();
}

Database::RoomWaits Database::roomWaits() const {
    return _copier ? _copier->roomWaits() : RoomWaits();
}

bool Database::hasStartedJournalAgain() const {
    return _copier && _copier->hasStartedAgain();
}

std::int64_t Database::changes() const {
    return sqlite3_total_changes64(_connection.get());
}

void Database::execute(const char* script) {
    check(sqlite3_exec(_connection.get(), script, nullptr, nullptr, nullptr));
}

Json Database::query(const char* sql, std::initializer_list<Argument> arguments) {
    // What it was given goes with the call; nothing of it stays bound.
    const auto endUse = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(endUse)> inUse(prepared(sql), endUse);
    sqlite3_stmt* statement = inUse.get();
    for (int place = 1; const Argument& argument : arguments) {
        check(std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, ByteView>) {
                    return bindArgument(statement, place++, value);
                } else {
                    return bindArgument(statement, place++, *value);
                }
            },
            argument));
    }

    Json found = Json::array();
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Json& fields = found.emplace_back(Json::object());
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            fields[sqlite3_column_name(statement, column)] = columnValue(statement, column);
    }
    if (status != SQLITE_DONE) check(status);
    return found;
}

sqlite3_stmt* Database::prepared(const char* sql) {
    auto& kept = _statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Database::rollBack() {
    // It fails only when SQLite has rolled back by itself.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(int status) const {
    if (status == SQLITE_OK) return;
    const std::string reason = fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get()));
    if (sqlite3_extended_errcode(_connection.get()) == SQLITE_FULL) throw DiskFull(reason);
    // Some writes that run out of room, such as the growth of the journal's index, report an I/O error alone.
    const bool isIoError = (sqlite3_extended_errcode(_connection.get()) & 0xff) == SQLITE_IOERR;
    if (isIoError && sqlite3_system_errno(_connection.get()) == ENOSPC)
        throw DiskFull(fmt::format("{} ({})", reason, std::strerror(ENOSPC)));
    throw IoError(reason);
}

}  // namespace server
