#pragma once

#include <functional>
#include <map>
#include <memory>
#include <variant>

#include "server/Prelude.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A write that the disk has no room for. What was committed before stays whole.
class DiskFull : public IoError {
public:
    using IoError::IoError;
};

/// An SQLite file. Values go in and come out as JSON (a blob is a binary value), so a query can shape a reply.
/// Statements are literals, prepared once; whatever fails throws an IoError, a DiskFull where the disk has no room.
/// For one thread at a time.
///
/// A commit only appends to the file's journal. Copying the journal into the file waits for the disk, so a thread of
/// its own does it, on a connection of its own, once the journal has passed `COPY_AT_PAGES`: no commit waits for it.
class Database {
public:
    /// Runs its argument while no transaction of the callers runs, and lets none begin until it has returned.
    using Turn = std::function<void(const std::function<void()>&)>;

    /// The journal is copied into the file once it holds so many pages.
    static constexpr int COPY_AT_PAGES = 1000;
    /// The journal starts again from its beginning only when a transaction begins with all of it copied. Under a
    /// steady stream of stores one may always have come while it was being copied; once it has grown to so many
    /// pages, the callers' large transactions are kept out (`quiet`) until a copy leaves nothing behind, and what is
    /// left after a few copies is copied in a `Turn`, so that it cannot grow without bound.
    static constexpr int MOST_PAGES = 8 * COPY_AT_PAGES;
    /// Past so many pages a transaction that writes waits to begin (`awaitRoomInJournal`) until the copy has caught
    /// up, small ones too: where the disk is slower than the commits, as beside another program's writing of
    /// gigabytes, the copy cannot catch up with the small commits that go on while it keeps the large ones out, and
    /// the journal grew to 300 MB. Beside 4 MB stores back to back on a busy machine it reached 90 MB with the disk
    /// keeping up. What had passed that wait before the journal reached these pages goes on, so that it holds at most
    /// 96 MB and those transactions (some 14 MB at the server's bounds), within the 128 MB that the uploads leave free.
    static constexpr int HELD_AT_PAGES = 3 * MOST_PAGES;
    /// Past `HELD_AT_PAGES` a light write (`IsLight`: a phone's small store, say) still begins, up to so many pages: a
    /// player's 2 kB store waited 1.7 s for the copy beside a crowd's stores on a slow disk. Light writes of many
    /// addresses fill these 8 MB and then wait too, so that the journal holds at most 104 MB and the writes under way
    /// (some 14 MB), within the 128 MB that the uploads leave free.
    static constexpr int LIGHT_HELD_AT_PAGES = HELD_AT_PAGES + 2 * COPY_AT_PAGES;
    /// The journal's file is cut back to so many pages as the journal starts again: what the journal may come to within
    /// its bound, so that no commit cuts it while the bound holds. The commit that starts the journal again cuts it,
    /// under the callers' lock, and beside another program's writing of gigabytes a cut to twice `MOST_PAGES` took up
    /// to 380 ms. A reader that stays (`awaitRoomInJournal`) may leave it longer, to be cut so.
    static constexpr int JOURNAL_FILE_PAGES = LIGHT_HELD_AT_PAGES + 4 * COPY_AT_PAGES;

    /// Makes the file and its folders if need be, for the process's user alone (0600, folders 0700), and closes a
    /// file of that user's that others may read, with its journals, to them; ":memory:" is no file. `between` is how
    /// the callers' transactions are kept out (a lock that each of them holds, say); by default nothing keeps them out,
    /// and the journal starts again only when its copy finds a gap between them. `quiet` is how the callers' large
    /// transactions are kept out, small ones going on, while the copy catches up: one that then leaves nothing behind
    /// lets the next transaction start the journal again, with no turn.
    explicit Database(
        const FilePath& file, Turn between = [](const std::function<void()>& work) { work(); },
        Turn quiet = [](const std::function<void()>& work) { work(); });
    /// A connection to `file`, made by another `Database`, that only reads: its reads wait for no transaction of the
    /// other connection, and each sees what had been committed when it began. For a file with a journal alone
    /// (`canBeReadBeside`).
    struct ForReading {};
    Database(const FilePath& file, ForReading);
    /// The last connection to the file that closes leaves all that was committed in it, and no journal.
    ~Database();

    const FilePath& file() const { return _file; }
    /// Whether connections that only read may be opened beside this one: a file in write-ahead mode.
    bool canBeReadBeside() const { return _copier != nullptr; }

    /// Statements without arguments, such as a schema.
    void execute(const char* script);

    /// A list of objects, by column name. A `ByteView` is bound as a blob where it lies, and so is a JSON value's
    /// blob or text: a 4 MB body that a call stores was held four times over as it was stored.
    template <class... Arguments>
    Json rows(const char* sql, const Arguments&... arguments) {
        return query(sql, {argument(arguments)...});
    }
    /// The first row, or null.
    template <class... Arguments>
    Json row(const char* sql, const Arguments&... arguments) {
        Json found = rows(sql, arguments...);
        return found.empty() ? Json() : std::move(found.front());
    }
    /// The only column of the first row, or null.
    template <class... Arguments>
    Json value(const char* sql, const Arguments&... arguments) {
        Json found = row(sql, arguments...);
        return found.is_null() ? Json() : std::move(found.front());
    }
    template <class... Arguments>
    void run(const char* sql, const Arguments&... arguments) {
        rows(sql, arguments...);
    }

    /// Rows that the statements of this connection have inserted, updated or deleted since it was opened.
    std::int64_t changes() const;
    /// Whether this connection's latest commit started the journal again. It syncs the journal's new head first (a
    /// flush of the disk's cache, some milliseconds and, beside a crowd's writes, a tenth of a second or more) unless
    /// the copy before it has cleared the old one on the disk (`journal_head`), or waits for that clear's sync.
    bool hasStartedJournalAgain() const;

    /// Whether a write is light, as its caller tells, asked only once the journal has passed `HELD_AT_PAGES`; an
    /// empty one tells that it is not.
    using IsLight = std::function<bool()>;
    /// Returns once the journal holds fewer than `HELD_AT_PAGES`, or `LIGHT_HELD_AT_PAGES` where `isLight` tells, as it
    /// does at once but where the disk is slower than the commits: called before a transaction that may write, by a
    /// caller that holds nothing that the journal's copy waits for (such as the `between` lock).
    void awaitRoomInJournal(const IsLight& isLight = {});
    /// As `awaitRoomInJournal`, without waiting: false where the journal has room; else `then` is called once it has,
    /// on another thread, and true. A caller that waits so holds no thread meanwhile (a worker that a read needs).
    bool whenRoomInJournal(std::function<void()> then, const IsLight& isLight = {});
    /// Those given to `whenRoomInJournal` are not called, and are dropped; returns once none is being called.
    void forgetWhenRoomInJournal();
    /// How the callers have waited for room in the journal since the file was opened: how many waits, the longest
    /// (seconds) and the time during which any caller waited (seconds).
    struct RoomWaits {
        int waits = 0;
        double longest = 0;
        double held = 0;
    };
    RoomWaits roomWaits() const;

    /// Keeps all that `work` writes, or nothing when it throws.
    template <class Work>
    auto transaction(Work work) {
        return within("BEGIN IMMEDIATE", work);
    }
    /// Runs `work` as one transaction that only reads, and sees what had been committed when its first read began.
    template <class Work>
    auto reading(Work work) {
        return within("BEGIN", work);
    }

private:
    class JournalCopier;

    /// What a statement is given: bound where it lies, for as long as the statement runs.
    using Argument = std::variant<const Json*, ByteView>;
    static Argument argument(const Json& value) { return &value; }
    static Argument argument(ByteView blob) { return blob; }
    /// Made JSON for the statement, lasting as long as the call that it is given to.
    template <class Value>
    static Argument argument(const Value& value, Json&& made = Json()) {
        made = Json(value);
        return &made;
    }

    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    template <class Work>
    auto within(const char* begin, Work& work) {
        run(begin);
        try {
            auto result = work();
            run("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

    Json query(const char* sql, std::initializer_list<Argument> arguments);
    sqlite3_stmt* prepared(const char* sql);
    void rollBack();
    void check(int status) const;

    FilePath _file;
    std::unique_ptr<sqlite3, Release> _connection;
    std::map<std::string_view, std::unique_ptr<sqlite3_stmt, Release>> _statements;
    /// Ends before the connection does, so that the connection's closing, the last, leaves all in the file.
    std::unique_ptr<JournalCopier> _copier;
};

}  // namespace server
