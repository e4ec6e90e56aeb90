#pragma once

#include <cstdint>

struct sqlite3_file;

/// Lets the commit that starts the database's journal again leave out the sync of its new head (up to a second under
/// the lock beside another program's writing of gigabytes).
/// - Once a copy has brought every committed page into the file and synced it, the copier clears the old head on the
///   disk and syncs that (`clear`), off every caller's path; the next head then needs no sync of its own.
/// - After a power loss no head on the disk vouches for an old page; what is lost is what the synchronous mode may
///   lose anyway, the commits since the journal's last sync.
/// - A page written behind a cleared head puts the old head back first, so the journal survives the process's end.
/// - A commit's frames go into the journal in one write of the system's once its last page has come, before SQLite lets
///   a reader find them; any other call on the file writes the frames that wait first.
/// - Every file of a database that `Database` opens goes through `NAME`, over the system's own files.
namespace server::journal_head {

/// The name under which SQLite finds it.
inline constexpr const char* NAME = "velquin-journal-head";

/// Makes it, over the default, before a database is opened with `NAME`; once made, it stays.
void install();

/// How often the journal that `journal` is a file of has started again (through `NAME`) since the process began.
std::uint64_t starts(sqlite3_file* journal);

/// Clears the head of the journal that `journal` (a connection's file of it, as SQLite opened it through `NAME`) is a
/// file of, and syncs that: where it has not started again since its `since`th start, and nothing has been written into
/// it past the first `copied` pages, which are in the file and on the disk. True where the next head may be written
/// without a sync; false where a page came meanwhile, or the journal started again, or on a failure, which leaves the
/// head as it was.
bool clear(sqlite3_file* journal, int copied, std::uint64_t since);

}  // namespace server::journal_head
