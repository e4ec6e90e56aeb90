#pragma once

#include "server/Prelude.h"

namespace server {

/// The server's files are its user's alone: saves and uploads are nobody else's to read. Folders that it makes are
/// 0700, and the database and its journals 0600.

/// Makes `folder` and whatever of its parents is missing, each 0700. Throws an IoError that names it.
void makeOwnFolders(const FilePath& folder);

/// Throws an IoError that names the folder, as the one of `what`, where another user could put files of their own in
/// the place of the server's, in `folder` or in its place, before or while it runs:
/// - `folder`, links followed, belongs to another user than the process's or the superuser, or others may write into
///   it (a group other than the process's, or anyone), sticky or not: they could plant a journal or a database there;
/// - a folder above it, or the first that is there when it has yet to be made, is another user's, or others may write
///   into it and it is not sticky (as /tmp is): they could put a folder of their own in the place of the one below.
void refuseSharedFolder(const FilePath& folder, std::string_view what);

/// A descriptor of the folder `path`, made 0700 if it is missing, and set to 0700 otherwise. Its last name is never
/// followed: a link there, something that is no folder, or a folder of another user is refused by name with an
/// IoError that says it is `what`, and left as it is.
int openOwnFolder(const FilePath& path, std::string_view what);

/// Where `file` (a database, say) is the process user's and others may read or write it, they may no more; a missing
/// file, a link or another user's file is left as it is. True when it was changed.
bool keepToOwner(const FilePath& file);

}  // namespace server
